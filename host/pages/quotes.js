// Quotes and a sorted block. Both would refresh themselves, so each step cancels its request after the first reply.

var FIELD_CHANGE_PERCENT = 11;
var QUOTE_FIELDS = "1|6|10|11"; // Name, last price, change, and change in percent.
var BANKS = "2,2"; // The kind and the ID of a self-selected block.
var DESCENDING = 0;

step("Waiting for markets", function () {
    show("connected already", call("C_Dyn_PrepareMarketConnect", "SH|SZ|HK", "onMarket", "[JS:MKCODE]"));
});

function onMarket(market) {
    show("connected now", market);
    nextStep();
}

step("Quotes", function () {
    var stocks = "SH,600000|SZ,000001|HK,00700";
    show("stocks watched", call("C_Dyn_CheckData", lines(stocks, QUOTE_FIELDS), "onQuotes", "[JS:STKLIST]"));
});

function onQuotes(stocks) {
    show("quotes", call("G_StkData", lines(stocks, QUOTE_FIELDS)));
    call("G_Frame_CancleAllReq");
    nextStep();
}

step("A sorted block", function () {
    show("members", call("C_Dyn_CheckBlockSort", lines(BANKS, FIELD_CHANGE_PERCENT, DESCENDING), "onSorted", BANKS));
});

function onSorted(block) {
    show("the three best banks", call("G_Dyn_GroupData", lines(block, FIELD_CHANGE_PERCENT, DESCENDING, QUOTE_FIELDS, 3)));
    call("G_Frame_CancleAllReq");
    nextStep();
}
