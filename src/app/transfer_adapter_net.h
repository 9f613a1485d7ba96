#pragma once
// The FTP transfer jobs as the command line uses them: no progress window, and a program that
// really ends when a job asks it to.
#include <memory>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/settings.h"
#include "seams/transfers.h"

namespace corvane {

// Needs a QCoreApplication for the event loop the jobs wait in.
std::unique_ptr<Transfers> MakeNetTransfers(Session& session, const Settings& settings, Dialogs& dialogs,
                                            StatusLog& log);

}  // namespace corvane
