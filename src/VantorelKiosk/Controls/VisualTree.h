#pragma once

#include <QPointer>
#include <QQuickItem>

#include <iterator>
#include <vector>

namespace VantorelKiosk::Controls {

// The items of type T below `root` in the visual tree, depth first, in pre-order, found lazily: the
// walk advances only as far as the caller reads, and every enumeration walks the tree anew. Child
// counts are read again at each step, so the walk follows a tree that changes between steps.
template<class T> class VisualChildren
{
public:
    explicit VisualChildren(QQuickItem *root)
        : m_root(root)
    { }

    class iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T *;
        using difference_type = std::ptrdiff_t;
        using pointer = T **;
        using reference = T *;

        iterator() = default;
        explicit iterator(QQuickItem *root)
        {
            if (root)
                m_stack.push_back({ root, 0 });
            advance();
        }
        T *operator*() const { return m_current; }
        iterator &operator++()
        {
            advance();
            return *this;
        }
        void operator++(int) { advance(); }
        friend bool operator==(const iterator &a, const iterator &b)
        {
            return a.m_current == b.m_current && a.m_stack.empty() == b.m_stack.empty();
        }

    private:
        struct Level
        {
            QPointer<QQuickItem> item;
            int next;
        };
        void advance()
        {
            m_current = nullptr;
            while (!m_stack.empty()) {
                Level &level = m_stack.back();
                const QList<QQuickItem *> children
                    = level.item ? level.item->childItems() : QList<QQuickItem *>();
                if (level.next >= children.size()) {
                    m_stack.pop_back();
                    continue;
                }
                QQuickItem *child = children.at(level.next++);
                m_stack.push_back({ child, 0 });
                if (T *match = qobject_cast<T *>(child)) {
                    m_current = match;
                    return;
                }
            }
        }
        std::vector<Level> m_stack;
        T *m_current = nullptr;
    };

    [[nodiscard]] iterator begin() const { return iterator(m_root); }
    [[nodiscard]] iterator end() const { return iterator(); }

private:
    QPointer<QQuickItem> m_root;
};

} // namespace VantorelKiosk::Controls
