/*
 * Opens the process's shared DataModel, waiting on problems that may clear up by themselves. A
 * transient open error shows a modal box that retries every three seconds and on each Try Again,
 * until the store opens, the user quits, or the error proves permanent. Every non-transient error
 * goes to DataModel's failure handling, which ends the process, and a store that opens becomes the
 * shared one.
 */
#include "velmora/app/StoreWait.h"

#include "velmora/library/DataModel.h"

#include "kestrelkit/Logger.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace velmora {

namespace {

constexpr int kRetryMilliseconds = 3000;

QString problemText(const QString &path, const QString &reason)
{
    return QObject::tr("Velmora cannot open its library at %1: %2.\n\nYour pins, hidden "
                       "applications and categories are safe; nothing was changed. Velmora "
                       "tries again every few seconds.")
        .arg(path, reason);
}

} // namespace

bool openSharedStoreOrWait()
{
    const QString path = DataModel::defaultStorePath();
    // With no store path there is nothing to retry; DataModel::shared() is called for its failure
    // handling.
    if (path.isEmpty()) {
        (void)DataModel::shared(); // reports the missing folder and ends the process
        return false;
    }
    DataModel::OpenError error;
    std::unique_ptr<DataModel> store = DataModel::open(path, &error);
    // Only a transient error gets the waiting dialog; any other failure skips straight to the
    // failure handling below.
    if (!store && error.kind == DataModel::OpenError::Kind::Transient) {
        const kestrelkit::Logger logger(QStringLiteral("DataModel"));
        logger.error(QStringLiteral("Cannot open the store yet: %1").arg(error.message));
        std::fprintf(stdout, "Failed to create model container: %s\n", qPrintable(error.message));
        std::fflush(stdout);

        QMessageBox box(QMessageBox::Warning, QObject::tr("Velmora Launcher"),
                        problemText(path, error.message));
        QPushButton *retry = box.addButton(QObject::tr("Try Again"), QMessageBox::AcceptRole);
        box.addButton(QObject::tr("Quit"), QMessageBox::RejectRole);
        box.setDefaultButton(retry);
        // Captures store, error and box by reference, so each attempt updates the same variables
        // that are tested after exec() returns; both the timer and the button run it.
        const auto attempt = [&] {
            store = DataModel::open(path, &error);
            if (store)
                box.done(QMessageBox::Ok);
            else if (error.kind == DataModel::OpenError::Kind::Transient)
                box.setText(problemText(path, error.message));
            else
                box.done(QMessageBox::Abort); // it turned out to be damaged after all
        };
        QTimer timer;
        timer.setInterval(kRetryMilliseconds);
        QObject::connect(&timer, &QTimer::timeout, &box, attempt);
        // Try Again must not close the box: take the click, attempt, and stay.
        retry->disconnect();
        QObject::connect(retry, &QPushButton::clicked, &box, attempt);
        timer.start();
        box.exec();
        // Store still missing and error still transient: the user chose Quit.
        if (!store && error.kind == DataModel::OpenError::Kind::Transient)
            return false;
    }
    // Reached for non-transient errors, including one found during a retry, which closed the box
    // with Abort.
    if (!store) {
        DataModel::handleOpenFailure(path, error);
        DataModel::exitAfterOpenFailure();
    }
    DataModel::setShared(std::move(store));
    return true;
}

} // namespace velmora
