#pragma once

#include "DataModel/ContentList.h"

#include "PdfViewer/PdfRenderDocument.h"

#include "platform/Page.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>

class QPrinter;

namespace VantorelKiosk {

// One PDF document of a list, read whole into memory and opened off the UI thread, shown in a page
// viewer; a print button for documents that allow printing.
class FullScreenPdf : public Platform::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FullScreenPdfBase)
    Q_CLASSINFO("Markup", "qrc:/qt/qml/VantorelKiosk/Viewers/Pages/FullScreenPdf.qml")
    Q_PROPERTY(PdfViewer::PdfRenderDocument *pdfDocument READ pdfDocument NOTIFY pdfDocumentChanged)
    Q_PROPERTY(bool printButtonVisible READ printButtonVisible NOTIFY printButtonVisibleChanged)
    Q_PROPERTY(bool printing READ printing NOTIFY printingChanged)
public:
    explicit FullScreenPdf(QQuickItem *parent = nullptr);
    ~FullScreenPdf() override;

    void onNavigatedTo(const Platform::NavigationEventArgs &args) override;
    QCoro::Task<> Load_Pdf(DataModel::ContentListPtr pdfs, qint32 index);

    // The print button: the shown document to the system's printer.
    Q_INVOKABLE void pdfFlipViewPrint_Click();
    // Prints the shown document into `printer`, one document page per sheet. Returns a null text, or,
    // when there is no document or the printer fails, why in French (and writes a console line).
    QString printDocument(QPrinter &printer) const;

    [[nodiscard]] PdfViewer::PdfRenderDocument *pdfDocument() const { return m_document.get(); }
    [[nodiscard]] bool printButtonVisible() const { return m_printButtonVisible; }
    [[nodiscard]] bool printing() const { return m_printing; }
    [[nodiscard]] QCoro::Task<> &loadTask() { return m_load; }

    DataModel::ContentListPtr pdfList;
    QPointer<QQuickItem> pdfViewer;
    QPointer<QQuickItem> pdfFlipViewPrint;

Q_SIGNALS:
    void pdfDocumentChanged();
    void printButtonVisibleChanged();
    void printingChanged();

protected:
    void componentComplete() override;

private:
    QCoro::Task<> print();
    void setPrinting(bool printing);

    QByteArray m_bytes;
    std::unique_ptr<PdfViewer::PdfRenderDocument> m_document;
    bool m_printButtonVisible = false;
    bool m_printing = false;
    QCoro::Task<> m_load;
    QCoro::Task<> m_print;
};

// The folder part of a record's path: what stands before the first occurrence of the file name,
// without the separator in front of it. Throws Platform::ArgumentException when nothing is left.
QString pdfFolderPath(const QString &path, const QString &fileName);

} // namespace VantorelKiosk
