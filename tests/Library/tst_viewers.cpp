#include "TestMain.h"
class T : public QObject { Q_OBJECT };
KIOSK_TEST_MAIN(T)
#include "tst_viewers.moc"
