#include "app/ticksfirst.h"

bool TicksFirst::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    catchUp_();
    return false;  // the event goes on as if unseen
}
