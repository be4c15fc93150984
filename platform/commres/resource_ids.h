// The resources of CommRes.dll. These are macros because the resource compiler reads this file too.
#pragma once

#define IDD_LIST_INFO 169
#define IDC_INFO_LIST 3015
#define IDC_INFO_SPLITTER 3016
#define IDC_INFO_TABS 4154

#define IDD_SEARCH_BAR 356
#define IDC_SEARCH_EDIT 1018
#define IDB_SEARCH_BAR 351
#define IDI_SEARCH 352

#define IDD_POOL_RENAME 402
#define IDC_POOL_OVERWRITE 1020
#define IDC_POOL_NEW_NAME 1021
#define IDC_POOL_NAME_EDIT 4258
