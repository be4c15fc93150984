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

// Lists of "code=name" pairs, separated by commas.
#define IDS_STATUS_NAMES 501
#define IDS_PERIOD_NAMES 502
#define IDS_UNIT_NAMES 503
#define IDS_MARKET_NAMES 504
#define IDS_LABEL_NAMES 505
#define IDS_QUOTE_FIELDS 506
#define IDS_TICK_FIELDS 507
#define IDS_FINANCE_FIELDS 508
#define IDS_BOND_FIELDS 509
#define IDS_WARRANT_FIELDS 510
#define IDS_SIGNAL_FIELDS 511
#define IDS_FUND_FIELDS 527

#define IDS_FUND_NET_VALUE 512
