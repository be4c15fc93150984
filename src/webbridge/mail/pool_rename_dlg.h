// Asks whether a mailed stock pool goes into the block that has its name, or into a new one.
#pragma once

#include <plinth/views/base_dlg.h>

#include <classlib/controls.h>

#include <string>
#include <string_view>

class CApplyCommPoolRenameDlg : public CYBaseDlg {
public:
    CApplyCommPoolRenameDlg();
    ~CApplyCommPoolRenameDlg() override { AnnounceRelease(); }

    bool Overwrites() const { return m_overwrite; }
    const std::wstring& NewName() const { return m_newName; }

protected:
    const util::MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void LockEdit();
    void UnlockEdit();

private:
    void RefuseName(const std::wstring& reason, const wchar_t* caption, UINT icon);

    std::wstring m_newName;
    CEdit m_nameEdit;
    bool m_overwrite = true;
};

namespace plinth {

inline constexpr const wchar_t* kSavePoolCaption = L"保存股票池";

// Looks for as much of the name as a block can hold, which is what a new block would be called.
bool FindUserBlock(std::wstring_view name, tagYBlockInfo& block);

} // namespace plinth
