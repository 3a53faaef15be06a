// The viewers' library carries the PDF viewer control's QML module, statically.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(PdfViewerPlugin)
