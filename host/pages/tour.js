// The chain of steps, and what they all use. A step calls nextStep() when it is done, at once or from a call-back.
// The terminal calls back global functions only, by name.

var steps = [];

function step(title, run) {
    steps.push({ title: title, run: run });
}

function nextStep() {
    var next = steps.shift();
    if (!next) {
        say("The tour is over.");
        call("S_Window_Close");
        return;
    }
    say("== " + next.title);
    next.run();
}

function call(keyword, a1, a2, a3) {
    return window.external.Call(keyword, a1, a2, a3);
}

// Most keywords take their values as the lines of one argument.
function lines() {
    return Array.prototype.join.call(arguments, "\r\n");
}

function say(text) {
    call("S_SYS_WRITELOG", text);
}

// A reply of several lines or rows is shown one below the other.
function show(label, reply) {
    var rows = reply.replace(/\r\n|\n\n/g, "\n").replace(/\n$/, "").split("\n");
    if (rows.length < 2) {
        say(label + ": " + (rows[0] || "(empty)"));
        return;
    }
    say(label + ":");
    for (var i = 0; i < rows.length; i++)
        say("    " + rows[i]);
}
