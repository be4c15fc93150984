// A mail's round trip: written with attachments, sent, received, read, applied, forwarded and deleted.

var ATTACH_STOCK = 1, ATTACH_POOL = 2, ATTACH_DRAW_LINES = 3, ATTACH_FORMULA = 4;
var OP_ADD_TO_SELECTED = 0, OP_APPLY = 1;
var NOTICE_MAILS_RECEIVED = 2;

// The terminal's notices begin with their kind.
function notice(text) {
    if (parseInt(text, 10) == NOTICE_MAILS_RECEIVED) {
        show("new mails", text.split("\r\n")[1]);
        nextStep();
    }
}

// The sample host chooses the pool and the formula in the user's place, and delivers to the own inbox.
step("Writing a mail", function () {
    var seq = call("S_MSG_NEW");
    call("S_MSG_ADD_ATTACH", lines(seq, ATTACH_STOCK, "SH600519"));
    call("S_MSG_ADD_ATTACH", lines(seq, ATTACH_POOL));
    call("S_MSG_ADD_ATTACH", lines(seq, ATTACH_DRAW_LINES, "SH600000,7"));
    call("S_MSG_ADD_ATTACH", lines(seq, ATTACH_FORMULA));
    show("saved, with its length", call("S_MSG_SAVE",
        '<mail seq="' + seq + '"><from name="演示用户">demo</from><to name="自己">demo</to>' +
        '<attach id="0"/><attach id="1"/><attach id="2"/><attach id="3"/>' +
        "<title>今日关注</title><content>银行股 &amp; 白酒股</content></mail>"));
    show("sent", call("S_MSG_SEND", seq));
    show("its state", call("G_SYS_MAILSTATE", seq));
    call("S_MSG_RECV");
});

step("Reading it", function () {
    var row = call("G_MSG_LIST", "inbox").split("\r\n")[0];
    var seq = parseInt(row, 10);
    show("inbox", row);
    show("the mail", call("G_MSG_GET", seq).replace(/(<attach |<title|<content)/g, "\n$1"));
    show("open the stock's chart", call("S_MSG_OP", lines(seq, "0|" + OP_ADD_TO_SELECTED)));
    show("apply the drawing lines", call("S_MSG_OP", lines(seq, "2|" + OP_APPLY)));
    show("apply the formula", call("S_MSG_OP", lines(seq, "3|" + OP_APPLY)));

    var draft = /seq="(\d+)"/.exec(call("S_MSG_FORWARD", seq))[1];
    show("forwarded as a draft, and discarded", call("S_MSG_DROP", draft));
    show("deleted", call("S_MSG_DELETE", seq));
    nextStep();
});
