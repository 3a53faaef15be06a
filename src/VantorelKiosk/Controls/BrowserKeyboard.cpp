/*
 * Holds the open or folded state of a browser's keyboard and the glyphs of its button, and owns
 * the input service the keyboard types through. setUp() may be called again with another target,
 * and each call replaces the view model and the service. State changes are signalled only when a
 * value really differs.
 */
#include "BrowserKeyboard.h"

#include "OrvoKeyboard/InternalInputService.h"
#include "OrvoKeyboard/KeyboardViewModel.h"
#include "OrvoKeyboard/OnScreenKeyboard.h"
#include "OrvoKeyboard/RelayCommand.h"

namespace VantorelKiosk {

// The symbol font's chevron up, chevron down and keyboard.
const QString BrowserKeyboard::ShowGlyphs = QStringLiteral(u"\uE5CE \uE312");
const QString BrowserKeyboard::HideGlyphs = QStringLiteral(u"\uE5CF \uE312");

BrowserKeyboard::BrowserKeyboard(QObject *parent)
    : QObject(parent)
{ }

BrowserKeyboard::~BrowserKeyboard()
{
    release();
}

void BrowserKeyboard::setUp(OrvoKeyboard::OnScreenKeyboard *kb, QObject *target)
{
    if (!kb)
        return;
    kb->setVisible(true);
    // The old pair is only remembered here and deleted at the end, once the keyboard has its new
    // data context. The weak pointers turn null if either object is gone by then, which makes the
    // delete do nothing.
    QPointer<QObject> previousViewModel = kb->dataContext();
    QPointer<OrvoKeyboard::InternalInputService> previousService = m_inputService;
    m_inputService = new OrvoKeyboard::InternalInputService(this);
    connect(
        m_inputService, &OrvoKeyboard::InternalInputService::keysQueued, this, &BrowserKeyboard::keysQueued);
    auto *viewModel = new OrvoKeyboard::KeyboardViewModel(kb, m_inputService);
    viewModel->setClose(new OrvoKeyboard::RelayCommand(
        [this](const QVariant &) {
            // toggle() would open a folded keyboard, so closing acts only on an open one.
            if (m_expanded)
                toggle();
        },
        viewModel));
    kb->setDataContext(viewModel);
    kb->SetTarget(target);
    delete previousViewModel.data();
    delete previousService.data();
}

void BrowserKeyboard::toggle()
{
    const bool expand = !m_expanded;
    setExpanded(expand);
    setButtonText(expand ? HideGlyphs : ShowGlyphs);
}

void BrowserKeyboard::collapse()
{
    setExpanded(false);
}

void BrowserKeyboard::release()
{
    // The weak pointer clears itself, so calling this again, as the destructor does after an
    // owner's release(), deletes nothing twice.
    delete m_inputService.data();
}

void BrowserKeyboard::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    Q_EMIT expandedChanged();
}

void BrowserKeyboard::setButtonText(const QString &text)
{
    if (m_buttonText == text)
        return;
    m_buttonText = text;
    Q_EMIT buttonTextChanged();
}

} // namespace VantorelKiosk
