#pragma once

namespace velmora {

// Opens the shared store for the GUI. A store that is locked elsewhere, on a full disk
// or in a read-only folder is left as it is: a dialog says what is wrong and the open
// is tried again every few seconds until it works or the user quits. False: quit.
// Any other failure ends the process as DataModel::shared() does.
bool openSharedStoreOrWait();

} // namespace velmora
