// The command words of the host's mail service, which is reached through the data table's GetInfo and DoInfoCmd.
#pragma once

#include <plinth/base.h>

inline constexpr DWORD MAILCMD_NEW = 0x1D08;
inline constexpr DWORD MAILCMD_SEND = 0x1E08;
inline constexpr DWORD MAILCMD_SAVE = 0x1F08;
inline constexpr DWORD MAILCMD_DELETE = 0x2008;
inline constexpr DWORD MAILCMD_LIST = 0x2108;
inline constexpr DWORD MAILCMD_GETDATA = 0x2208;
inline constexpr DWORD MAILCMD_SETATTRIB = 0x2308;
inline constexpr DWORD MAILCMD_CONTACTLIST = 0x2408;
inline constexpr DWORD MAILCMD_ADDCONTACT = 0x2508;
inline constexpr DWORD MAILCMD_DELCONTACT = 0x2608;
inline constexpr DWORD MAILCMD_MODCONTACT = 0x2708;
inline constexpr DWORD MAILCMD_GROUPLIST = 0x2808;
inline constexpr DWORD MAILCMD_ADDGROUP = 0x2908;
inline constexpr DWORD MAILCMD_DELGROUP = 0x2A08;
inline constexpr DWORD MAILCMD_MODGROUP = 0x2B08;
inline constexpr DWORD MAILCMD_EXPORTCONTACTS = 0x2C08;
inline constexpr DWORD MAILCMD_IMPORTCONTACTS = 0x2D08;
inline constexpr DWORD MAILCMD_GETHTML = 0x2E08;
inline constexpr DWORD MAILCMD_HTMLTEXT = 0x2F08;
inline constexpr DWORD MAILCMD_STATELIST = 0x3008;
inline constexpr DWORD MAILCMD_STATEKINDS = 0x3108;
inline constexpr DWORD MAILCMD_RECEIPTQUERY = 0x3208;
inline constexpr DWORD MAILCMD_RECEIPTMARK = 0x3308;
inline constexpr DWORD MAILCMD_RECEIPTSAVE = 0x3408;
inline constexpr DWORD MAILCMD_SRVSEQ = 0x3508;
inline constexpr DWORD MAILCMD_SEQBYSRV = 0x3608;
inline constexpr DWORD MAILCMD_MAILLOG = 0x3708;
inline constexpr DWORD MAILCMD_DELBYTIME = 0x3908;
inline constexpr DWORD MAILCMD_DELBOX = 0x3A08;

// The data request that fetches new mail, and the one value that it carries. It is answered by MAILNOTICE_RECEIVED.
inline constexpr WORD DATATYPE_RECEIVE_MAIL = 0x707;
inline constexpr DWORD MAILRECEIVE_ON_DEMAND = 4;
