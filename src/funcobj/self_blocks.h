// Running the host's dialogs on the user's own blocks, and telling the terminal what came of it.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>

#include <functional>
#include <optional>

namespace plinth {

enum class AfterAdding { Stay, OpenReport };

// The dialog's parent window, asked only once the dialog is made and holds its parameters. Nothing when the owner has
// gone meanwhile: the host's answers may end it.
using OwnerWindow = std::function<std::optional<HWND>()>;

// The dialog becomes a child of `owner` and of its window. OBJR_OK when it was confirmed, otherwise OBJR_NOTDONE, also
// when the owner has gone before the dialog could be started.
int RunAddToBlock(CFunctionObj& owner, const OwnerWindow& window, const tagYCommodityReference* commodity, long blockId,
                  AfterAdding after);
int RunMoveToBlock(CFunctionObj& owner, const OwnerWindow& window, const tagYCommodityReference* commodity,
                   long blockId, const tagYBlockInfo& target);
bool RunDeleteFromBlock(CFunctionObj& owner, const OwnerWindow& window, const tagYCommodityReference& commodity);

// Asks the host to open the view of that name with these parameters, and answers what the host does.
long OpenView(const wchar_t* name, std::initializer_list<tagParamItem> parameters);
void OpenBlockReport(const tagYBlockInfo& block);

// Posts that the list of blocks has changed, and then that their members have.
void AnnounceBlockChanges();

} // namespace plinth
