.pragma library
// Text from outside (the service, peers) placed into styled text: escaped, so that it shows as
// written and no tag in it is read (a picture it names would be loaded).
function escape(text) {
    return String(text === undefined || text === null ? "" : text)
        .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
}
