// Prints the launcher's window as KWin sees it (loaded by kwin-rig.sh; print() lands in
// KWin's standard error, which the rig reads).
const clients = workspace.clientList();
for (let i = 0; i < clients.length; ++i) {
    const c = clients[i];
    if (String(c.resourceClass).indexOf("velmora") < 0 && String(c.caption).indexOf("Velmora") < 0)
        continue;
    const g = c.frameGeometry;
    print("VELMORA " + JSON.stringify({caption: c.caption, x: g.x, y: g.y, width: g.width, height: g.height,
        active: c.active, fullScreen: c.fullScreen, keepAbove: c.keepAbove, resourceClass: String(c.resourceClass)}));
}
print("VELMORA-ACTIVE " + (workspace.activeClient ? workspace.activeClient.caption : "none"));
