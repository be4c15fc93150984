// Looking stocks up, and the user's self-selected blocks.

step("Looking stocks up", function () {
    show("SH,600519", call("G_Dyn_Exist", "SH,600519"));
    show("SH,999999", call("G_Dyn_Exist", "SH,999999"));
    show("in the active view", call("G_View_PrevNextStock", "O"));
    show("before it", call("G_View_PrevNextStock", "P"));
    show("after it", call("G_View_PrevNextStock", "N"));
    show("related to SH,600000", call("G_Dyn_RelateStk", "SH,600000"));
    nextStep();
});

// The list gives block IDs; the other keywords count the blocks from 0.
step("Self-selected stocks", function () {
    show("blocks", call("G_SelfBlockList", ""));
    show("the first block", call("G_SelfStocks", 0));
    show("add one to the third", call("S_SelfStocks_Add", lines(2, "SZ,002594", "")));
    show("add a list", call("S_SelfStockList_Add", "2,SZ,300750|2,SH,600900|2,SH,999999"));
    show("remove one", call("S_SelfStocks_Del", lines(2, "SH,600900")));
    show("the third block", call("G_SelfStocks", 2));
    show("remove a list", call("S_SelfStockList_Del", "2,SZ,002594|2,SZ,300750"));
    nextStep();
});
