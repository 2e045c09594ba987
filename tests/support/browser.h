#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser while it lives: what the game asks to open is recorded,
// and nothing opens on the test machine.
class StandInBrowser : public QObject {
    Q_OBJECT
public:
    StandInBrowser();
    ~StandInBrowser() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};
