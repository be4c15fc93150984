// Who the user is, what the client knows, and texts that the terminal finds, encodes or fetches.

step("The user", function () {
    show("name, alias and broker", call("G_SYS_UserName"));
    show("nickname and city", call("G_SYS_UserInfo", lines(0, "nickname", "city")));
    show("server", call("G_SYS_Runtime", lines("server", 0)));
    show("holds right 37", call("G_SYS_URight", 37));
    show("holds right 99", call("G_SYS_URight", 99));
    nextStep();
});

step("The client", function () {
    show("product", call("G_Frame_ClientInfoCfg", "product"));
    show("layout suites", call("G_Frame_AllSuitName"));
    show("local configuration", call("G_Frame_LocalCfg"));
    show("size of a missing file", call("S_SYS_GETFILESIZE", "no such file"));
    show("run a plug-in", call("S_SYS_PLUGIN", lines("news", "cmd=run", "param=today")));
    show("offer search results", call("S_SYS_REGSMARTKB", "news"));
    nextStep();
});

step("Searching and encoding", function () {
    show("search for zg", call("G_SYS_SEARCH", "0\n0\nzg\n3"));
    var encoded = call("S_SYS_Encode", "0\n0\n你好，行情");
    show("encoded", encoded);
    show("decoded", call("S_SYS_Encode", "0\n1\n" + encoded));
    nextStep();
});

step("A text from the information service", function () {
    call("C_SYS_GETHTML", "", "onHtml", "今日要闻");
});

function onHtml(requestNumber, html) {
    show("fetched", html);
    nextStep();
}
