// What a page can keep: settings, data of its own, and the user's two files.

var HOST_STORE = 1;

step("Settings and page data", function () {
    show("write a setting", call("S_SYS_CONFIG", lines("theme", "dark")));
    show("read it", call("G_SYS_CONFIG", "theme"));
    show("save data", call("S_Etc_SaveData", lines("note", 1, "关注银行股", HOST_STORE)));
    show("load it, with its tag", call("S_Etc_LoadData", lines("note", HOST_STORE)));
    nextStep();
});

step("The user's files", function () {
    call("S_MSG_SAVESELFINFO", "长线投资者");
    show("own information", call("G_MSG_SELFINFO"));
    call("S_MSG_CHGBROKER", "add|east|东区营业部");
    call("S_MSG_CHGBROKER", "add|west|西区营业部");
    call("S_MSG_CHGBROKER", "del|east|");
    show("brokers", call("G_MSG_BROKER"));
    nextStep();
});
