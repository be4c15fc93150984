// The trading account. The names of its fields, and the form of its replies, are the trade service's.

var BY_TEXT = 0;
var BY_NUMBER = 1;
var DOWNWARDS = 0;

step("The trading account", function () {
    show("trading is embedded", call("G_WT_Status", 0));
    show("account", call("G_WT_AccountOverview", "FAccount|Name|Branch"));
    show("cash, holdings and total", call("G_WT_AccountAsset", "Cash|Value|Total"));
    show("holdings by value", call("G_WT_HoldStockList", lines("Code|Name|Shares|Value", "Value", BY_NUMBER, DOWNWARDS, 10)));
    show("ask for money movements", call("C_WT_PrepareRequest", lines("FQ_QueryHisMList", "BeginDate=20240101"),
        "onMovements", "Date|Business|Amount"));
});

function onMovements(fields) {
    show("movements", call("G_WT_CapitalSerial", lines(fields, "-", "-", "-", "Date", BY_TEXT, DOWNWARDS)));
    nextStep();
}

// These answer nothing: the terminal's own windows take over.
step("Orders and price warnings", function () {
    call("S_WT_StockBidAsk", lines("Bid", "SH,600000"));
    call("S_WT_FundBidAsk", lines(1, "510300"));
    call("S_Dyn_StockWarning", "SH,600519");
    say("asked for a buy order, a fund order and a price warning");
    nextStep();
});
