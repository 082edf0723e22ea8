<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>Arguments</name>
    <message>
        <source>Bearbeitet, speichert, sendet und liest die Konfiguration des GSM-Wählgeräts RTW 53.</source>
        <translation>Edits, saves, sends and reads the configuration of the RTW 53 GSM dialer.</translation>
    </message>
    <message>
        <source>Ein nachgebildetes Wählgerät anschließen, im Takt der echten 9600-Baud-Leitung.</source>
        <translation>Attach an emulated unit, paced like the real 9600-baud line.</translation>
    </message>
    <message>
        <source>Das Wählgerät über dieses serielle Gerät erreichen.</source>
        <translation>Reach the unit through this serial device.</translation>
    </message>
    <message>
        <source>Das Konfigurationsblatt von FILE als PDF schreiben, ohne Fenster.</source>
        <translation>Write the configuration sheet of FILE as a PDF, without a window.</translation>
    </message>
    <message>
        <source>Die DTMF-Codes auf das Blatt drucken.</source>
        <translation>Print the DTMF codes on the sheet.</translation>
    </message>
    <message>
        <source>Das Papier des Blatts: a4 (Vorgabe) oder letter.</source>
        <translation>The sheet&apos;s paper: a4 (default) or letter.</translation>
    </message>
    <message>
        <source>Die Sprache des Fensters: de, en oder sk (sonst die unter Hilfe &gt; Sprache gewählte, sonst die des Systems).</source>
        <translation>The window&apos;s language: de, en or sk (default: the one chosen under Hilfe &gt; Sprache, else the system&apos;s).</translation>
    </message>
    <message>
        <source>Eine Einstellungsdatei (.pff), die beim Start geöffnet wird.</source>
        <translation>A settings file (.pff) to open at start.</translation>
    </message>
    <message>
        <source>--simulate und --port schließen einander aus.</source>
        <translation>--simulate and --port exclude each other.</translation>
    </message>
    <message>
        <source>Beim Start kann nur eine FILE geöffnet werden.</source>
        <translation>Only one FILE can be opened at start.</translation>
    </message>
    <message>
        <source>--port braucht den Pfad eines seriellen Geräts.</source>
        <translation>--port needs the path of a serial device.</translation>
    </message>
    <message>
        <source>--sheet braucht OUT.pdf und eine FILE.pff.</source>
        <translation>--sheet needs OUT.pdf and a FILE.pff.</translation>
    </message>
    <message>
        <source>--show-codes und --paper gehören zu --sheet.</source>
        <translation>--show-codes and --paper go with --sheet.</translation>
    </message>
    <message>
        <source>--paper nimmt a4 oder letter.</source>
        <translation>--paper takes a4 or letter.</translation>
    </message>
    <message>
        <source>--lang nimmt de, en oder sk.</source>
        <translation>--lang takes de, en or sk.</translation>
    </message>
    <message>
        <source>Mehr Auskunft gibt „rtwprog --help“.</source>
        <translation>Try &apos;rtwprog --help&apos;.</translation>
    </message>
</context>
<context>
    <name>ComparisonMarks</name>
    <message>
        <source>ausgewählt</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>not selected</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unterschiede zu %1 (%2)</source>
        <translation>Differences from %1 (%2)</translation>
    </message>
    <message>
        <source>(keine Auswahl)</source>
        <translation>(none selected)</translation>
    </message>
    <message>
        <source>%1 (anderer Code)</source>
        <translation>%1 (another code)</translation>
    </message>
    <message>
        <source>(im Fenster nicht sichtbar)</source>
        <translation>(not shown in the window)</translation>
    </message>
    <message>
        <source>Vergleich schließen</source>
        <translation>Close comparison</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
</context>
<context>
    <name>ConnectionCheckDialog</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, Seriennummer %1</source>
        <translation>, serial number %1</translation>
    </message>
    <message>
        <source>, Familie %1</source>
        <translation>, family %1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>no device to open</translation>
    </message>
    <message>
        <source>, Treiber %1</source>
        <translation>, driver %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>, Latenz %1 ms</source>
        <translation>, latency %1 ms</translation>
    </message>
    <message>
        <source>, Zugriff ja</source>
        <translation>, access yes</translation>
    </message>
    <message>
        <source>, Zugriff nein</source>
        <translation>, access no</translation>
    </message>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Check Connection</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>Mit Wählgerät prüfen</source>
        <translation>Check with Dialer</translation>
    </message>
    <message>
        <source>Öffnet das Wählgerät wie beim Senden und wartet auf seinen Gruß. Das setzt es zurück.</source>
        <translation>Opens the dialer as Send does and waits for its greeting. This resets it.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Den Bericht in die Zwischenablage legen, für den Kundendienst.</source>
        <translation>Copies the report to the clipboard, for customer service.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Das Wählgerät ist erreichbar.</source>
        <translation>The dialer can be reached.</translation>
    </message>
    <message>
        <source>Das Wählgerät ist nicht erreichbar.</source>
        <translation>The dialer cannot be reached.</translation>
    </message>
    <message>
        <source>Kein Problem gefunden.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Remedy: %1</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Opening as Send does: %1</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich gemeldet.</source>
        <translation>The dialer answered.</translation>
    </message>
    <message>
        <source>Gefundene Geräte</source>
        <translation>Devices found</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>the emulated dialer inside the program, without USB</translation>
    </message>
    <message>
        <source>Befunde der Prüfung</source>
        <translation>Findings of the check</translation>
    </message>
    <message>
        <source>Mehr dazu in der Anleitung</source>
        <translation>More in the guide</translation>
    </message>
</context>
<context>
    <name>FileDrop</name>
    <message>
        <source>Das ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>This is not a settings file (*.pff) and will not be inserted.</translation>
    </message>
    <message>
        <source>%1 ist keine Einstellungsdatei (*.pff) und wird nicht eingefügt.</source>
        <translation>%1 is not a settings file (*.pff) and will not be inserted.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Verlauf der Wählgeräte</source>
        <translation>History of the dialers</translation>
    </message>
    <message>
        <source>Wählgerät / Zeit</source>
        <translation>Dialer / Time</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>O&amp;rdner öffnen</source>
        <translation>Open &amp;Folder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Noch kein Wählgerät gelesen oder gesendet.</source>
        <translation>No dialer read or sent yet.</translation>
    </message>
    <message>
        <source>Bitte einen Eintrag wählen.</source>
        <translation>Please choose an entry.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 ist nicht mehr vorhanden.</source>
        <translation>The entry %1 no longer exists.</translation>
    </message>
    <message>
        <source>Vergleich mit dem Wählgerät</source>
        <translation>Comparison with the dialer</translation>
    </message>
    <message>
        <source>Sicherung vor dem Senden</source>
        <translation>Backup before sending</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save as P&amp;DF …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>E&amp;dit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit Datei …</source>
        <translation>&amp;Compare with File …</translation>
    </message>
    <message>
        <source>&amp;Markierungen entfernen</source>
        <translation>Clear &amp;Marks</translation>
    </message>
    <message>
        <source>&amp;Wählgerät</source>
        <translation>Di&amp;aler</translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Lesen</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Mit Wählgerät &amp;vergleichen</source>
        <translation>Co&amp;mpare with Dialer</translation>
    </message>
    <message>
        <source>V&amp;erlauf …</source>
        <translation>&amp;History …</translation>
    </message>
    <message>
        <source>Vor dem Senden ver&amp;gleichen</source>
        <translation>Compare &amp;Before Sending</translation>
    </message>
    <message>
        <source>Verbindung &amp;prüfen …</source>
        <translation>&amp;Check Connection …</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Tastenkürzel</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Ü&amp;ber rtwprog</source>
        <translation>&amp;About rtwprog</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt, wenn rtwprog das nächste Mal startet.</source>
        <translation>The language changes the next time rtwprog starts.</translation>
    </message>
    <message>
        <source>rtwprog %1
Programmer für das Wählgerät RTW 53 zem

Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later): Sie dürfen das Programm weitergeben und ändern, unter denselben Bedingungen. Es kommt ohne jede Gewährleistung.

%2</source>
        <translation>rtwprog %1
Programmer for the RTW 53 zem dialer

Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may pass the program on and change it, under the same terms. It comes without any warranty.

%2</translation>
    </message>
    <message>
        <source>Hilfe: die Anleitung unter Hilfe → Anleitung (F1), die Tastenkürzel unter Hilfe → Tastenkürzel, das Handbuch mit „man rtwprog“, die Kommandozeile mit „man rtwctl“ und „rtwctl --help“.</source>
        <translation>Help: the guide under Help → Guide (F1), the keyboard shortcuts under Help → Keyboard Shortcuts, the manual with “man rtwprog”, the command line with “man rtwctl” and “rtwctl --help”.</translation>
    </message>
    <message>
        <source>Hilfe: die Anleitung unter Hilfe → Anleitung (F1), die Tastenkürzel unter Hilfe → Tastenkürzel, die Kommandozeile mit „rtwctl --help“.</source>
        <translation>Help: the guide under Help → Guide (F1), the keyboard shortcuts under Help → Keyboard Shortcuts, the command line with “rtwctl --help”.</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>Alt+C	Clear: alle Felder auf ihre Vorgaben
Alt+S	Save: unter einem Namen speichern
Alt+O	Open: Konfigurationsfile öffnen
Alt+R	Read: vom Wählgerät lesen
Alt+E	Send: zum Wählgerät senden

Strg+N	Neu (wie Clear)
Strg+O	Öffnen …
Strg+S	Speichern in die geöffnete Datei
Strg+Umschalt+S	Speichern unter …
Strg+P	Drucken …
Strg+Umschalt+P	Verbindung prüfen …
Strg+Q	Beenden
Strg+Z	Rückgängig
Strg+Y, Strg+Umschalt+Z	Wiederholen
F1	Anleitung zu dem Feld, Dialog oder Menübefehl, in dem Sie sind

Alt+D, Alt+B, Alt+W, Alt+H	die Menüs Datei, Bearbeiten, Wählgerät, Hilfe
Tab, Umschalt+Tab	zum nächsten, vorigen Feld
Strg+Tab	zur nächsten Seite</source>
        <translation>Alt+C	Clear: all fields to their defaults
Alt+S	Save: save under a name
Alt+O	Open: open a configuration file
Alt+R	Read: read from the dialer
Alt+E	Send: send to the dialer

Ctrl+N	New (like Clear)
Ctrl+O	Open …
Ctrl+S	Save to the open file
Ctrl+Shift+S	Save As …
Ctrl+P	Print …
Ctrl+Shift+P	Check Connection …
Ctrl+Q	Quit
Ctrl+Z	Undo
Ctrl+Y, Ctrl+Shift+Z	Redo
F1	The guide on the field, dialog or menu command you are in

Alt+F, Alt+D, Alt+A, Alt+H	the menus File, Edit, Dialer, Help
Tab, Shift+Tab	to the next, previous field
Ctrl+Tab	to the next page</translation>
    </message>
    <message>
        <source>&amp;Fehlerbericht speichern …</source>
        <translation>Save &amp;Error Report …</translation>
    </message>
</context>
<context>
    <name>PhoneEdit</name>
    <message>
        <source>Zuerst %1 ausfüllen.</source>
        <translation>Fill in %1 first.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>Die Übertragung mit dem Wählgerät wird beendet.</source>
        <translation>The transfer with the dialer is being ended.</translation>
    </message>
</context>
<context>
    <name>SheetDocument</name>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Verbindung prüfen</source>
        <translation>Check connection</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>● geändert</source>
        <translation>● modified</translation>
    </message>
    <message>
        <source>Die Konfiguration weicht von der zuletzt geöffneten, gespeicherten, gelesenen oder gesendeten ab.</source>
        <translation>The configuration differs from the one last opened, saved, read or sent.</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>emuliertes Gerät</source>
        <translation>emulated dialer</translation>
    </message>
    <message>
        <source>Dialer RTW files (*.pff) (*.pff)</source>
        <translation>Dialer RTW files (*.pff) (*.pff)</translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>All files (*.*) (*)</translation>
    </message>
    <message>
        <source>Programmer für RTW 53  zem - USB</source>
        <translation>Programmer for RTW 53  zem - USB</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Soll sie trotzdem überschrieben werden? Die Änderungen des anderen Programms gehen dann verloren.</source>
        <translation>Another program has changed the file %1 since it was opened. Overwrite it anyway? The other program&apos;s changes will then be lost.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)</source>
        <translation>Saves the current configuration to disk (Alt+S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ladet ein Konfigurationsfile von der Festplatte in das Programm (Alt+O)</source>
        <translation>Loads a configuration file from disk into the program (Alt+O)</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Sendet das Konfigurationsfile zum Wählgerät (Alt+E)</source>
        <translation>Sends the configuration file to the dialer (Alt+E)</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Vergleichen mit Datei</source>
        <translation>Compare with File</translation>
    </message>
    <message>
        <source>Konfiguration (*.pff);;Alle Dateien (*)</source>
        <translation>Configuration (*.pff);;All files (*)</translation>
    </message>
    <message>
        <source>Wählgerät</source>
        <translation>Dialer</translation>
    </message>
    <message>
        <source>Keine Unterschiede. Trotzdem senden?</source>
        <translation>No differences. Send anyway?</translation>
    </message>
    <message numerus="yes">
        <source>%n Felder unterscheiden sich vom Wählgerät. Senden?</source>
        <translation>
            <numerusform>%n field differs from the dialer. Send?</numerusform>
            <numerusform>%n fields differ from the dialer. Send?</numerusform>
        </translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF speichern…“ gesichert werden.</source>
        <translation>No printer is set up. The overview can be saved with “Save as PDF…”.</translation>
    </message>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Dialer configuration</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Verbindung: %1</source>
        <translation>Connection: %1</translation>
    </message>
    <message>
        <source>Senden gelungen um %1</source>
        <translation>Send succeeded at %1</translation>
    </message>
    <message>
        <source>Lesen gelungen um %1</source>
        <translation>Read succeeded at %1</translation>
    </message>
    <message>
        <source>Senden abgebrochen um %1</source>
        <translation>Send cancelled at %1</translation>
    </message>
    <message>
        <source>Lesen abgebrochen um %1</source>
        <translation>Read cancelled at %1</translation>
    </message>
    <message>
        <source>Senden nicht begonnen um %1</source>
        <translation>Send not started at %1</translation>
    </message>
    <message>
        <source>Lesen nicht begonnen um %1</source>
        <translation>Read not started at %1</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen um %1</source>
        <translation>Send failed at %1</translation>
    </message>
    <message>
        <source>Lesen fehlgeschlagen um %1</source>
        <translation>Read failed at %1</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Über rtwprog</source>
        <translation>About rtwprog</translation>
    </message>
    <message>
        <source>Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des Geräts gesichert werden:
%1</source>
        <translation>The transfer succeeded, but it could not be kept in the dialer&apos;s history:
%1</translation>
    </message>
    <message>
        <source>1 Nummer wurde nicht übernommen:</source>
        <translation>1 number was not accepted:</translation>
    </message>
    <message numerus="yes">
        <source>%n Nummern wurden nicht übernommen:</source>
        <translation>
            <numerusform>%n number was not accepted:</numerusform>
            <numerusform>%n numbers were not accepted:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Wiederherstellungsdatei nicht schreibbar: %1</source>
        <translation>Recovery file cannot be written: %1</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 ist nicht mehr da: ein anderes Fenster hat sie schon übernommen oder beiseitegelegt. Es wurde nichts geändert.</source>
        <translation>The recovery file %1 is no longer there: another window has already taken it over or put it aside. Nothing was changed.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei %1 kann nicht ganz gelesen werden. Es wurde nichts geändert.</source>
        <translation>The recovery file %1 cannot be read whole. Nothing was changed.</translation>
    </message>
    <message>
        <source>die Konfigurationsdatei</source>
        <translation>the configuration file</translation>
    </message>
    <message>
        <source>Die PDF-Datei</source>
        <translation>The PDF file</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Keine Unterschiede: Die Konfiguration im Fenster (%1) und die Datei %2 sind gleich.</source>
        <translation>No differences: the configuration in the window (%1) and the file %2 are the same.</translation>
    </message>
    <message>
        <source>Keine Unterschiede: Die Konfiguration im Fenster (%1) und die im Wählgerät sind gleich.</source>
        <translation>No differences: the configuration in the window (%1) and the one in the dialer are the same.</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Die Anleitung ist nicht installiert. Gesucht in:
%1</source>
        <translation>The guide is not installed. Looked for in:
%1</translation>
    </message>
    <message>
        <source>dem Fenster</source>
        <translation>the window</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Save Error Report</translation>
    </message>
    <message>
        <source>Der Fehlerbericht nennt Version, System, die Verbindung zum Wählgerät, die letzten Übertragungen und Meldungen, ohne Telefonnummern und Codes.

Soll die Konfiguration beiliegen? Sie enthält die Telefonnummern und DTMF-Codes der Anlage.</source>
        <translation>The error report names the version, the system, the connection to the dialer, the last transfers and messages, without phone numbers and codes.

Attach the configuration? It holds the phone numbers and DTMF codes of the site.</translation>
    </message>
    <message>
        <source>Ohne Konfiguration</source>
        <translation>Without Configuration</translation>
    </message>
    <message>
        <source>Mit Telefonnummern und Codes</source>
        <translation>With Phone Numbers and Codes</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Der Fehlerbericht</source>
        <translation>The error report</translation>
    </message>
    <message>
        <source>Der Fehlerbericht konnte nicht in %1 geschrieben werden.</source>
        <translation>The error report could not be written to %1.</translation>
    </message>
    <message>
        <source>Keine Unterschiede: Die Konfiguration im Fenster (%1) und der Eintrag %2 des Verlaufs sind gleich.</source>
        <translation>No differences: the configuration in the window (%1) and the history entry %2 are the same.</translation>
    </message>
</context>
<context>
    <name>TfRead</name>
    <message>
        <source>Laden Daten von der Wählgerät</source>
        <translation>Reading data from the dialer</translation>
    </message>
    <message>
        <source>Laden daten.Bitte warten...</source>
        <translation>Reading data. Please wait...</translation>
    </message>
</context>
<context>
    <name>TfSend</name>
    <message>
        <source>Sende Daten an das Wählgerät</source>
        <translation>Sending data to the dialer</translation>
    </message>
    <message>
        <source>Sende daten.Bitte warten....</source>
        <translation>Sending data. Please wait...</translation>
    </message>
</context>
</TS>
