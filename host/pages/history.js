// Daily bars, capital changes and trading periods.

var OPEN_END = 0;

step("History", function () {
    show("stocks asked for", call("C_Dyn_SynStockHisData", lines("SH,600000|SZ,000001", 0), "onHistory", ""));
});

function onHistory(stocks) {
    var stock = stocks.split("|")[0];
    show("arrived", stocks);
    show("the last three bars of " + stock, call("G_Dyn_StockHisData", lines(stock, 20240313, OPEN_END, 0)));
    show("day and close", call("G_Dyn_StockHisDataEx", lines(stock, 20240301, 20240304, 0, "1|5")));
    show("capital changes", call("G_Dyn_StockWeightData", lines(stock, OPEN_END, OPEN_END)));
    show("trading periods, in minutes of the day", call("G_Dyn_StockOpenTimePeriod", lines(stock, 0)));
    nextStep();
}
