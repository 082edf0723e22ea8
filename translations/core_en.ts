<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>Command files</name>
    <message>
        <source>%1 %2 ist dieselbe Datei wie %3 %4; jede Ausgabe braucht eine eigene Datei. Nichts wurde verändert.</source>
        <translation>%1 %2 is the same file as %3 %4; every output needs a file of its own. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Einstellungsdatei</source>
        <translation>%1 is too large for a settings file</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>note: %1</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Nicht verbunden Wählgerät!</source>
        <translation>Dialer not connected!</translation>
    </message>
    <message>
        <source>Verbindung vergeblich !</source>
        <translation>Connection failed!</translation>
    </message>
    <message>
        <source>Beschädigt Schaltungen !</source>
        <translation>Damaged circuits!</translation>
    </message>
    <message>
        <source>Falsche USB-Gerät !</source>
        <translation>Wrong USB device!</translation>
    </message>
    <message>
        <source>reset error?</source>
        <translation>reset error?</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>ein anderes Programm</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>unbekannt (PID %1)</source>
        <translation>unknown (PID %1)</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>Die mitgelieferte udev-Regel 60-rtw53.rules einrichten (das Paket legt sie nach /usr/lib/udev/rules.d; aus den Quellen: sudo cp packaging/60-rtw53.rules /etc/udev/rules.d/), dann: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger. Oder: sudo usermod -aG %1 $USER, danach neu anmelden.</source>
        <translation>Install the supplied udev rule 60-rtw53.rules (the package puts it into /usr/lib/udev/rules.d; from the sources: sudo cp packaging/60-rtw53.rules /etc/udev/rules.d/), then: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger. Or: sudo usermod -aG %1 $USER, then log in again.</translation>
    </message>
    <message>
        <source>Der Chip meldet die Produkt-ID 0000 statt 6001: ein Treiber hat sie gelöscht, wie es der Treiber des Herstellers mit nachgemachten Chips tut. So erkennt ihn kein Treiber.</source>
        <translation>The chip reports the product ID 0000 instead of 6001: a driver has erased it, as the maker&apos;s driver does with counterfeit chips. No driver recognises the chip like this.</translation>
    </message>
    <message>
        <source>Die Produkt-ID im EEPROM des Chips wieder auf 6001 setzen (unter Linux mit ftdi_eeprom aus dem Paket ftdi-eeprom) oder den Chip tauschen.</source>
        <translation>Set the product ID in the chip&apos;s EEPROM back to 6001 (on Linux with ftdi_eeprom from the package ftdi-eeprom) or replace the chip.</translation>
    </message>
    <message>
        <source>Der Chip nennt sich „%1“ statt „%2“: das ist nicht der Chip des Wählgeräts.</source>
        <translation>The chip calls itself “%1” instead of “%2”: this is not the dialer&apos;s chip.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen. Ist es doch das Wählgerät, wurde der Name im EEPROM seines Chips geändert: ihn wieder auf „%1“ setzen.</source>
        <translation>Connect the dialer. If it is the dialer after all, the name in its chip&apos;s EEPROM was changed: set it back to “%1”.</translation>
    </message>
    <message>
        <source>Der Chip ist ein FT%1, das Wählgerät hat einen FT232R.</source>
        <translation>The chip is an FT%1; the dialer has an FT232R.</translation>
    </message>
    <message>
        <source>Der Chip ist aus keiner bekannten Familie, das Wählgerät hat einen FT232R.</source>
        <translation>The chip belongs to no known family; the dialer has an FT232R.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen; ein anderes FTDI-Gerät mit demselben Namen abziehen.</source>
        <translation>Connect the dialer; unplug any other FTDI device with the same name.</translation>
    </message>
    <message>
        <source>An den Chip ist kein Treiber gebunden (ftdi_sio): es gibt kein serielles Gerät für ihn.</source>
        <translation>No driver is bound to the chip (ftdi_sio): there is no serial device for it.</translation>
    </message>
    <message>
        <source>libftdi1 erreicht den Chip auch so. Für das serielle Gerät: sudo modprobe ftdi_sio, dann das Kabel abziehen und wieder anstecken.</source>
        <translation>libftdi1 reaches the chip anyway. For the serial device: sudo modprobe ftdi_sio, then unplug the cable and plug it in again.</translation>
    </message>
    <message>
        <source>Dieser Benutzer darf %1 nicht öffnen.</source>
        <translation>This user may not open %1.</translation>
    </message>
    <message>
        <source>ModemManager hält %1 offen und fragt den Chip mit AT-Befehlen ab (PID %2).</source>
        <translation>ModemManager holds %1 open and queries the chip with AT commands (PID %2).</translation>
    </message>
    <message>
        <source>sudo systemctl stop ModemManager. Auf Dauer hält die mitgelieferte udev-Regel 60-rtw53.rules ModemManager vom Wählgerät fern.</source>
        <translation>sudo systemctl stop ModemManager. For good, the supplied udev rule 60-rtw53.rules keeps ModemManager away from the dialer.</translation>
    </message>
    <message>
        <source>%1 ist schon geöffnet von: %2.</source>
        <translation>%1 is already open in: %2.</translation>
    </message>
    <message>
        <source>Dieses Programm beenden, dann erneut prüfen.</source>
        <translation>Quit that program, then check again.</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich nach dem Öffnen nicht gemeldet.</source>
        <translation>The dialer did not answer after it was opened.</translation>
    </message>
    <message>
        <source>Prüfen, ob das Wählgerät eingeschaltet ist und das Kabel an beiden Enden steckt; dann erneut prüfen.</source>
        <translation>Check that the dialer is switched on and the cable is plugged in at both ends; then check again.</translation>
    </message>
    <message>
        <source>Am Anschluss meldet sich ein anderes Gerät: es sendet nicht den Gruß des Wählgeräts.</source>
        <translation>Another device answers on the port: it does not send the dialer&apos;s greeting.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen und prüfen, dass kein anderes Gerät an diesem Anschluss hängt.</source>
        <translation>Connect the dialer and check that no other device is on this port.</translation>
    </message>
    <message>
        <source>Kein USB-Seriell-Chip von FTDI gefunden: das Wählgerät ist nicht angeschlossen, nicht eingeschaltet oder das Kabel ist defekt.</source>
        <translation>No FTDI USB serial chip found: the dialer is not connected, not switched on, or the cable is faulty.</translation>
    </message>
    <message>
        <source>Das Wählgerät mit dem USB-Kabel anschließen und einschalten; eine andere USB-Buchse oder ein anderes Kabel versuchen.</source>
        <translation>Connect the dialer with the USB cable and switch it on; try another USB socket or another cable.</translation>
    </message>
    <message>
        <source>Das Gerät %1 gibt es nicht.</source>
        <translation>The device %1 does not exist.</translation>
    </message>
    <message>
        <source>Den Namen des Anschlusses prüfen, oder ohne --port suchen lassen.</source>
        <translation>Check the name of the port, or let it search without --port.</translation>
    </message>
    <message>
        <source>Die Bibliothek %1 des Chip-Herstellers lässt sich nicht laden.</source>
        <translation>The chip maker&apos;s library %1 cannot be loaded.</translation>
    </message>
    <message>
        <source>Den Treiber des Chip-Herstellers (FTDI, CDM-Paket) installieren: er bringt %1 mit. Bis dahin geht es nur über den COM-Anschluss.</source>
        <translation>Install the chip maker&apos;s driver (FTDI, CDM package): it brings %1. Until then only the COM port works.</translation>
    </message>
    <message>
        <source>(ohne USB-Angaben)</source>
        <translation>(no USB details)</translation>
    </message>
    <message>
        <source>Seriennummer %1</source>
        <translation>serial number %1</translation>
    </message>
    <message>
        <source>Familie %1</source>
        <translation>family %1</translation>
    </message>
    <message>
        <source>Familie unbekannt</source>
        <translation>family unknown</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>no device to open</translation>
    </message>
    <message>
        <source>Treiber keiner</source>
        <translation>driver none</translation>
    </message>
    <message>
        <source>Treiber %1</source>
        <translation>driver %1</translation>
    </message>
    <message>
        <source>Latenz %1 ms</source>
        <translation>latency %1 ms</translation>
    </message>
    <message>
        <source>Zugriff ja</source>
        <translation>access yes</translation>
    </message>
    <message>
        <source>Zugriff nein</source>
        <translation>access no</translation>
    </message>
    <message>
        <source>Gefundene Geräte:</source>
        <translation>Devices found:</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Bibliothek des Chip-Herstellers: %1 geladen</source>
        <translation>Chip maker&apos;s library: %1 loaded</translation>
    </message>
    <message>
        <source>Bibliothek des Chip-Herstellers: %1 fehlt</source>
        <translation>Chip maker&apos;s library: %1 missing</translation>
    </message>
    <message>
        <source>ModemManager läuft (PID %1).</source>
        <translation>ModemManager is running (PID %1).</translation>
    </message>
    <message>
        <source>Welche Programme anderer Benutzer (etwa ModemManager) ein Gerät offen halten, sieht nur root: sudo rtwctl doctor.</source>
        <translation>Only root sees which programs of other users (such as ModemManager) hold a device open: sudo rtwctl doctor.</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Opening as Send does: %1</translation>
    </message>
    <message>
        <source>Gruß des Wählgeräts: keiner</source>
        <translation>Greeting of the dialer: none</translation>
    </message>
    <message>
        <source>Gruß des Wählgeräts: „%1“</source>
        <translation>Greeting of the dialer: “%1”</translation>
    </message>
    <message>
        <source>Probleme:</source>
        <translation>Problems:</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Remedy: %1</translation>
    </message>
    <message>
        <source>Ergebnis: Das Wählgerät ist erreichbar.</source>
        <translation>Result: The dialer can be reached.</translation>
    </message>
    <message>
        <source>Ergebnis: Das Wählgerät ist nicht erreichbar.</source>
        <translation>Result: The dialer cannot be reached.</translation>
    </message>
    <message>
        <source>%1 ist kein serielles Gerät: dort kann kein Wählgerät antworten.</source>
        <translation>%1 is not a serial device: no dialer can answer there.</translation>
    </message>
    <message>
        <source>Den Anschluss des Wählgeräts angeben (etwa /dev/ttyUSB0 oder seinen Namen unter /dev/serial/by-id), oder ohne --port suchen lassen.</source>
        <translation>Give the dialer&apos;s port (such as /dev/ttyUSB0 or its name under /dev/serial/by-id), or let it search without --port.</translation>
    </message>
    <message>
        <source>Keine der Prüfungen zeigt, warum das Wählgerät nicht erreichbar ist.</source>
        <translation>None of the checks shows why the dialer cannot be reached.</translation>
    </message>
    <message>
        <source>Das USB-Kabel abziehen und wieder anstecken, dann erneut prüfen. Hilft das nicht, diesen Bericht an den Kundendienst geben.</source>
        <translation>Unplug the USB cable and plug it in again, then check again. If that does not help, give this report to customer service.</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>the emulated dialer inside the program, without USB</translation>
    </message>
    <message>
        <source>Anleitung: Kapitel „Wenn das Wählgerät nicht erreichbar ist“, Abschnitt „(%1)“</source>
        <translation>Guide: chapter “When the dialer cannot be reached”, section “(%1)”</translation>
    </message>
</context>
<context>
    <name>Differences</name>
    <message>
        <source>ausgewählt</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>not selected</translation>
    </message>
    <message>
        <source>%1: %2 | %3 (ab Zeichen %4)</source>
        <translation>%1: %2 | %3 (from character %4)</translation>
    </message>
</context>
<context>
    <name>Emulated unit</name>
    <message>
        <source>Speicherdatei nicht lesbar: %1</source>
        <translation>Memory file cannot be read: %1</translation>
    </message>
    <message>
        <source>Speicherdatei hat nicht genau 4096 Bytes: %1</source>
        <translation>Memory file does not hold exactly 4096 bytes: %1</translation>
    </message>
    <message>
        <source>Speicherdatei nicht schreibbar: %1</source>
        <translation>Memory file cannot be written: %1</translation>
    </message>
    <message>
        <source>Pseudo-Terminal: %1: %2</source>
        <translation>Pseudo-terminal: %1: %2</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Tel. Nr. für SMS-Versand</source>
        <translation>Tel. no. for sending SMS</translation>
    </message>
    <message>
        <source>Tel. Nr. für Status-SMS </source>
        <translation>Tel. no. for status SMS </translation>
    </message>
    <message>
        <source>Text Nachricht mit Status-Meldungen an folgende Nummern</source>
        <translation>Text message with status reports to the following numbers</translation>
    </message>
    <message>
        <source>SMS für Ausgang Fernsteuerung</source>
        <translation>SMS for output remote control</translation>
    </message>
    <message>
        <source>Telefon Nummern für Ausgang Fernsteuerung</source>
        <translation>Phone numbers for output remote control</translation>
    </message>
    <message>
        <source>{n}. Eingang</source>
        <translation>Input {n}</translation>
    </message>
    <message>
        <source>{n}.Ausgang</source>
        <translation>Output {n}</translation>
    </message>
    <message>
        <source>SMS für {n}.Ausgang Fernsteuerung</source>
        <translation>SMS for remote control of output {n}</translation>
    </message>
    <message>
        <source>{n}.Ausgang - Empfang</source>
        <translation>Output {n} - reception</translation>
    </message>
    <message>
        <source>Telefon Nummern für {n}.Ausgang Empfang-Fernsteuerung</source>
        <translation>Phone numbers that switch output {n} by calling</translation>
    </message>
    <message>
        <source>{n}.Ausgang - SMS</source>
        <translation>Output {n} - SMS</translation>
    </message>
    <message>
        <source>Telefon Nummern für {n}.Ausgang SMS-Fernsteuerung</source>
        <translation>Phone numbers that switch output {n} by SMS</translation>
    </message>
    <message>
        <source>{k}.Nummer</source>
        <translation>Number {k}</translation>
    </message>
    <message>
        <source>Telefon Nummer an welche Info bei Statusänderung der Eingänge versendet wird</source>
        <translation>Phone number that is told when an input changes state</translation>
    </message>
    <message>
        <source>Text SMS
bei Eingang
Auslösen</source>
        <translation>SMS text
when the input
triggers</translation>
    </message>
    <message>
        <source>Text Nachricht, welche bei einer Zustandsänderung gesendet wird</source>
        <translation>Text message sent when the state changes</translation>
    </message>
    <message>
        <source>Text SMS
bei Eingang
Rücksetzen</source>
        <translation>SMS text
when the input
resets</translation>
    </message>
    <message>
        <source>Text SMS
- einschalten</source>
        <translation>SMS text
- switch on</translation>
    </message>
    <message>
        <source>Text SMS für {n}.Ausgang einschalten</source>
        <translation>SMS text that switches output {n} on</translation>
    </message>
    <message>
        <source>Text SMS
- auschalten</source>
        <translation>SMS text
- switch off</translation>
    </message>
    <message>
        <source>Text SMS für {n}.Ausgang auschalten</source>
        <translation>SMS text that switches output {n} off</translation>
    </message>
    <message>
        <source>DTMF-Code einschalten</source>
        <translation>DTMF code to switch on</translation>
    </message>
    <message>
        <source>DTMF-Code auschalten</source>
        <translation>DTMF code to switch off</translation>
    </message>
    <message>
        <source>{k}.Num.</source>
        <translation>No. {k}</translation>
    </message>
    <message>
        <source>Tel. Nr. für Sprachnachrichten</source>
        <translation>Tel. no. for voice messages</translation>
    </message>
    <message>
        <source>Telefon Nummern welche zum Empfang der Sprachnachrichten berechtigt sind</source>
        <translation>Phone numbers allowed to receive the voice messages</translation>
    </message>
    <message>
        <source>Senden Alle:</source>
        <translation>Send every:</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>In welchen Abständen (in Tagen) wird die Status-SMS versendet</source>
        <translation>How often (in days) the status SMS is sent</translation>
    </message>
    <message>
        <source>Zeitpunkt:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>00:Uhr</source>
        <translation>o&apos;clock</translation>
    </message>
    <message>
        <source>Zeit, wann eine autom. Status-SMS versendet wird</source>
        <translation>Time when an automatic status SMS is sent</translation>
    </message>
    <message>
        <source>Einschaltdauer (sek.)</source>
        <translation>On time (sec.)</translation>
    </message>
    <message>
        <source>Einschaltdauer {n}. Ausgang</source>
        <translation>How long output {n} stays on</translation>
    </message>
    <message>
        <source>Verzögerung (sek.)</source>
        <translation>Delay (sec.)</translation>
    </message>
    <message>
        <source>Mindestdauer des Trigger-Impuls aktiviert den Eintrag in Sekunden</source>
        <translation>Shortest trigger pulse, in seconds, that activates the input</translation>
    </message>
    <message>
        <source>Kredit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Art der Eingang</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>5 Nummer</source>
        <translation>Number 5</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Kein Ordner für den Verlauf bekannt (HOME ist nicht gesetzt)</source>
        <translation>No folder for the history is known (HOME is not set)</translation>
    </message>
    <message>
        <source>Der Ordner für den Verlauf kann nicht angelegt werden: %1</source>
        <translation>The folder for the history cannot be created: %1</translation>
    </message>
    <message>
        <source>Der Ordner des Geräts im Verlauf ist ein symbolischer Verweis, dem der Verlauf nicht folgt: %1</source>
        <translation>The unit&apos;s folder in the history is a symbolic link, which the history does not follow: %1</translation>
    </message>
    <message>
        <source>Der Verlauf kann nicht weiterzählen: %1 trägt schon die höchste Nummer.</source>
        <translation>The history cannot count on: %1 already carries the highest number.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>enthält keine Ziffern</source>
        <translation>holds no digits</translation>
    </message>
    <message>
        <source>enthält das Zeichen „%1“, das in keiner Telefonnummer steht</source>
        <translation>holds the character “%1”, which no phone number has</translation>
    </message>
    <message>
        <source>ist mit %1 Zeichen zu lang, ein Eintrag fasst %2</source>
        <translation>is too long at %1 characters; an entry holds %2</translation>
    </message>
    <message>
        <source>steht schon in Eintrag %1</source>
        <translation>is already in entry %1</translation>
    </message>
    <message>
        <source>steht schon in Zeile %1</source>
        <translation>is already on line %1</translation>
    </message>
    <message>
        <source>Zeile %1 kann nicht gelesen werden: ein Anführungszeichen wird nicht geschlossen</source>
        <translation>Line %1 cannot be read: a quotation mark is not closed</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ in Eintrag %3</source>
        <translation>Line %1 “%2” in entry %3</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ als „%3“ in Eintrag %4</source>
        <translation>Line %1 “%2” as “%3” in entry %4</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ %3</source>
        <translation>Line %1 “%2” %3</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ hat keinen Platz mehr, die Liste fasst %3 Nummern</source>
        <translation>Line %1 “%2” has no room left; the list holds %3 numbers</translation>
    </message>
</context>
<context>
    <name>Recent files</name>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</source>
        <translation>The file “%1” no longer exists. It is removed from the list of recently opened files.</translation>
    </message>
    <message>
        <source>„%1“ ist jetzt ein Ordner und keine Konfigurationsdatei.</source>
        <translation>“%1” is now a folder, not a configuration file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden (keine Berechtigung oder kein gewöhnliches File).</source>
        <translation>The file “%1” cannot be read (no permission, or not a regular file).</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>kein Ordner für die Wiederherstellungsdatei</source>
        <translation>no folder for the recovery file</translation>
    </message>
    <message>
        <source>Die Konfiguration vom %1 %2 wurde nicht gespeichert. Wiederherstellen?</source>
        <translation>The configuration of %1 %2 was not saved. Restore it?</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Fehlerbericht des Programmers für RTW 53</source>
        <translation>Error report of the RTW 53 programmer</translation>
    </message>
    <message>
        <source>Programm: %1 (gebaut mit %2)</source>
        <translation>Program: %1 (built with %2)</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>System: %1</translation>
    </message>
    <message>
        <source>Oberfläche: %1</source>
        <translation>Toolkit: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Language: %1</translation>
    </message>
    <message>
        <source>Verbindung (wie „rtwctl doctor --json“):</source>
        <translation>Connection (as “rtwctl doctor --json”):</translation>
    </message>
    <message>
        <source>Letzte Übertragungen (aus dem Verlauf, die neueste zuerst):</source>
        <translation>Last transfers (from the history, newest first):</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Letzte Meldungen des Fensters (Ziffernfolgen unkenntlich):</source>
        <translation>The window&apos;s last messages (runs of digits made unreadable):</translation>
    </message>
    <message>
        <source>Konfiguration aus %1, auf Wunsch beigelegt, mit Telefonnummern und Codes:</source>
        <translation>Configuration from %1, attached on request, with phone numbers and codes:</translation>
    </message>
    <message>
        <source>Konfiguration: nicht beigelegt (sie enthält Telefonnummern und Codes).</source>
        <translation>Configuration: not attached (it holds phone numbers and codes).</translation>
    </message>
    <message>
        <source>Protokolle der letzten Verbindungen zum Wählgerät, die neueste zuerst (Bytes nur gezählt):</source>
        <translation>Logs of the last connections to the dialer, newest first (bytes only counted):</translation>
    </message>
</context>
<context>
    <name>Settings files</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Die Datei %1 beginnt mit einer UTF-8-Kennung; der erste Abschnitt wird übergangen.</source>
        <translation>The file %1 begins with a UTF-8 mark; its first section is skipped.</translation>
    </message>
    <message>
        <source>ihre symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>its symbolic links form a loop</translation>
    </message>
    <message>
        <source>der Name bezeichnet einen Ordner</source>
        <translation>it names a folder</translation>
    </message>
    <message>
        <source>sie ist größer als %1 Bytes, zu groß für eine Einstellungsdatei</source>
        <translation>it is larger than %1 bytes, too large for a settings file</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>it is no regular file</translation>
    </message>
    <message>
        <source>sie kann nicht gelesen und geschrieben werden</source>
        <translation>it cannot be read and written</translation>
    </message>
    <message>
        <source>ihr Ordner existiert nicht</source>
        <translation>its folder does not exist</translation>
    </message>
    <message>
        <source>in ihren Ordner kann nicht geschrieben werden</source>
        <translation>its folder cannot be written</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Configuration of the dialer</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1:00 Uhr</source>
        <translation>%1:00</translation>
    </message>
    <message>
        <source>Fingerabdruck</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Anlage/Standort</source>
        <translation>System/site</translation>
    </message>
    <message>
        <source>Errichter</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Seriennummer des Wählgeräts</source>
        <translation>Dialer&apos;s serial number</translation>
    </message>
    <message>
        <source>Ort, Datum</source>
        <translation>Place, date</translation>
    </message>
    <message>
        <source>Unterschrift Errichter</source>
        <translation>Installer&apos;s signature</translation>
    </message>
    <message>
        <source>Unterschrift Kunde</source>
        <translation>Customer&apos;s signature</translation>
    </message>
    <message>
        <source>Fingerabdruck: %1</source>
        <translation>Fingerprint: %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sende Daten</source>
        <translation>Sending data</translation>
    </message>
    <message>
        <source>Laden Daten</source>
        <translation>Reading data</translation>
    </message>
    <message>
        <source>Enwarte ich Antwort...</source>
        <translation>Waiting for an answer...</translation>
    </message>
    <message>
        <source>Sende Daten.Bitte warten...</source>
        <translation>Sending data. Please wait...</translation>
    </message>
    <message>
        <source>Laden Daten.Bitte warten...</source>
        <translation>Reading data. Please wait...</translation>
    </message>
    <message>
        <source>Falsche USB-Gerät !</source>
        <translation>Wrong USB device!</translation>
    </message>
    <message>
        <source>Die Konfiguration kann nicht gesendet werden:</source>
        <translation>The configuration cannot be sent:</translation>
    </message>
    <message>
        <source>Das Wählgerät hat die Konfiguration nicht vollständig gesendet. Die Konfiguration wurde nicht gelesen!</source>
        <translation>The dialer did not send the whole configuration. The configuration was not read!</translation>
    </message>
    <message>
        <source>Die Konfiguration wurde nicht vollständig gesendet!</source>
        <translation>The configuration was not sent completely!</translation>
    </message>
    <message>
        <source>Die Konfiguration wurde nicht gelesen!</source>
        <translation>The configuration was not read!</translation>
    </message>
    <message>
        <source>Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht vollständig gesendet!</source>
        <translation>The dialer does not answer. The configuration was not sent completely!</translation>
    </message>
    <message>
        <source>Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht gelesen!</source>
        <translation>The dialer does not answer. The configuration was not read!</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>%1 (in der Datei: %2): %3</source>
        <translation>%1 (in the file: %2): %3</translation>
    </message>
    <message>
        <source>Es ist keine Zahl eingetragen.</source>
        <translation>No number is entered.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl.</source>
        <translation>&quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>Der Wert %1 liegt nicht zwischen %2 und %3.</source>
        <translation>The value %1 is not between %2 and %3.</translation>
    </message>
    <message>
        <source>Der Text ist %1 Zeichen lang, höchstens %2 sind möglich.</source>
        <translation>The text is %1 characters long; at most %2 are possible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Telefonnummer: erlaubt sind nur Ziffern und +.</source>
        <translation>&quot;%1&quot; is not a phone number: only digits and + are allowed.</translation>
    </message>
</context>
<context>
    <name>rtwctl</name>
    <message>
        <source>in der Sprache LANG: de, en oder sk (sonst die des Systems)</source>
        <translation>speak LANG: de, en or sk (default: the system&apos;s language)</translation>
    </message>
    <message>
        <source>Aufruf: rtwctl COMMAND [OPTIONS] [OPERANDS]
        rtwctl COMMAND --help

</source>
        <translation>Usage: rtwctl COMMAND [OPTIONS] [OPERANDS]
       rtwctl COMMAND --help

</translation>
    </message>
    <message>
        <source>Das Befehlszeilenwerkzeug zum Programmierer, für Skripte: Einstellungsdateien (.pff),
das Speicherabbild des Wählgeräts, Senden und Lesen, und ein nachgebildetes Wählgerät.

</source>
        <translation>The command-line companion of the programmer, for scripts: settings files (.pff),
the unit&apos;s memory image, Send and Read, and an emulated unit.

</translation>
    </message>
    <message>
        <source>Befehle:
</source>
        <translation>Commands:
</translation>
    </message>
    <message>
        <source>
Optionen:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>  -h, --help       diese Hilfe zeigen
      --version    die Version zeigen
      --lang LANG  %1

</source>
        <translation>  -h, --help       show this help
      --version    show the version
      --lang LANG  %1

</translation>
    </message>
    <message>
        <source>Rückgabewert: 0 erledigt, 1 Probleme gefunden, Wählgerät nicht erreichbar oder
Übertragung gescheitert, 2 falscher Aufruf oder eine Datei, die nicht gelesen oder
geschrieben werden kann.
</source>
        <translation>Exit status: 0 done, 1 problems found, unit unreachable or transfer failed,
2 bad usage or a file that cannot be read or written.
</translation>
    </message>
    <message>
        <source>Aufruf: rtwctl %1</source>
        <translation>Usage: rtwctl %1</translation>
    </message>
    <message>
        <source>

Optionen:
</source>
        <translation>

Options:
</translation>
    </message>
    <message>
        <source>diese Hilfe zeigen</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>Mehr Auskunft gibt „rtwctl --help“.</source>
        <translation>Try &apos;rtwctl --help&apos;.</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>die Option „%1“ nimmt keinen Wert</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <source>die Option „%1“ braucht %2</source>
        <translation>option &apos;%1&apos; needs %2</translation>
    </message>
    <message>
        <source>es fehlt %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>unerwarteter Operand „%1“</source>
        <translation>unexpected operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Mehr Auskunft gibt „rtwctl %1 --help“.</source>
        <translation>Try &apos;rtwctl %1 --help&apos;.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; --lang nimmt de, en oder sk.</source>
        <translation>There is no language “%1”; --lang takes de, en or sk.</translation>
    </message>
    <message>
        <source>kein Befehl angegeben</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>help nimmt einen Befehlsnamen</source>
        <translation>help takes one command name</translation>
    </message>
    <message>
        <source>unbekannter Befehl „%1“</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>prüfen, ob FILE an das Wählgerät gesendet werden kann</source>
        <translation>check that FILE can be sent to the unit</translation>
    </message>
    <message>
        <source>FILE mit dem Wählgerät vergleichen oder zwei Dateien, nicht beides</source>
        <translation>compare FILE with the unit, or two files, not both</translation>
    </message>
    <message>
        <source>zwei Dateien angeben oder eine und --port oder --simulate</source>
        <translation>give two files, or one and --port or --simulate</translation>
    </message>
    <message>
        <source>zwei Einstellungsdateien vergleichen oder eine Datei mit dem Wählgerät</source>
        <translation>compare two settings files, or a file with the unit</translation>
    </message>
    <message>
        <source>Öffnet beide Dateien wie Open im Fenster und gibt für jedes Feld, dessen Wert sich
unterscheidet, eine Zeile aus, in der Reihenfolge des Fensters: das Feld, wie das
Fenster es nennt (Gruppe / Seite / Beschriftung), dann sein Wert in A und in B. Listen
werden Eintrag für Eintrag verglichen; bei einem SMS-Text wird das erste abweichende
Zeichen genannt. Mit --port oder --simulate statt B wird A mit dem verglichen, was
das Wählgerät enthält: es wird gelesen wie mit Read im Fenster (und im Verlauf des
Wählgeräts aufbewahrt), nichts wird hineingeschrieben.
Rückgabewert 0 bei Gleichheit, 1 bei Unterschieden, 2 bei falschem Aufruf, einer
Datei, die nicht gelesen werden kann, oder einem Wählgerät, das nicht gelesen werden
kann.</source>
        <translation>Opens both files as the window&apos;s Open does and prints one line for each field whose
value differs, in the window&apos;s order: the field named as the window shows it (group /
page / label), then its value in A and in B. Lists compare entry by entry; for an SMS
text the first differing character is named. With --port or --simulate instead of B,
A is compared with what the unit holds: the unit is read as the window&apos;s Read does
(and kept in the unit&apos;s history), nothing is written into it.
Exit status 0 when they are equal, 1 when they differ, 2 for bad usage, a file that
cannot be read, or a unit that cannot be read.</translation>
    </message>
    <message>
        <source>nur diesen COM-Port ansehen (COM3 oder \\.\COM12)</source>
        <translation>look at this COM port only (COM3 or \\.\COM12)</translation>
    </message>
    <message>
        <source>nur dieses serielle Gerät ansehen (ein ttyUSB oder ein Pseudo-Terminal)</source>
        <translation>look at this serial device only (a ttyUSB or a pseudo-terminal)</translation>
    </message>
    <message>
        <source>das Wählgerät auch öffnen wie Send und auf seinen Gruß warten (setzt es zurück)</source>
        <translation>also open the unit as Send does and wait for its greeting (resets it)</translation>
    </message>
    <message>
        <source>ein JSON-Objekt statt des Berichts ausgeben</source>
        <translation>print one JSON object instead of the report</translation>
    </message>
    <message>
        <source>--port braucht den Pfad eines seriellen Geräts</source>
        <translation>--port needs the path of a serial device</translation>
    </message>
    <message>
        <source>--port nimmt unter Windows einen COM-Port (COM3 oder \\.\COM12), nicht „%1“</source>
        <translation>--port takes a COM port on Windows (COM3 or \\.\COM12), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>sagen, warum das Wählgerät nicht erreichbar ist und was zu tun ist</source>
        <translation>say why the unit cannot be reached, and what to do</translation>
    </message>
    <message>
        <source>Sucht den USB-Seriell-Baustein des Wählgeräts auf jedem Weg, auf dem der Programmierer
es erreicht (die Bibliothek des Chipherstellers, libftdi1, die seriellen Geräte des
Kerneltreibers; unter Windows die COM-Ports), und nennt jedes gefundene FTDI-Gerät und
jedes Problem mit einem Satz und seiner Abhilfe (im JSON auf Deutsch). Nichts wird zum
Schreiben geöffnet und nichts zurückgesetzt, außer mit --probe: dann wird das
Wählgerät geöffnet wie mit Send, was es zurücksetzt, und auf seinen Gruß gewartet.
--json gibt ein Objekt aus: {&quot;reachable&quot;, &quot;devices&quot;: [{&quot;backend&quot;, &quot;vid&quot;, &quot;pid&quot;,
&quot;description&quot;, &quot;serial&quot;, &quot;family&quot;, &quot;node&quot;, &quot;driver&quot;, &quot;latency_ms&quot;, &quot;access&quot;}],
&quot;problems&quot;: [{&quot;code&quot;, &quot;device&quot;, &quot;text&quot;, &quot;remedy&quot;}], &quot;greeting&quot;}.
Rückgabewert 0, wenn das Wählgerät erreichbar ist (mit --probe: wenn es gegrüßt hat),
1 sonst, 2 bei falschem Aufruf.</source>
        <translation>Looks for the unit&apos;s USB serial chip through every way the programmer reaches it
(the chip maker&apos;s library, libftdi1, the kernel driver&apos;s serial devices; the COM
ports on Windows) and reports each FTDI device found and each problem, with a
sentence and its remedy (German in the JSON). Nothing is opened for writing and
nothing is reset, unless --probe is given: it opens the unit as Send does, which
resets it, and waits for its greeting. --json prints one object: {&quot;reachable&quot;,
&quot;devices&quot;: [{&quot;backend&quot;, &quot;vid&quot;, &quot;pid&quot;, &quot;description&quot;, &quot;serial&quot;, &quot;family&quot;, &quot;node&quot;,
&quot;driver&quot;, &quot;latency_ms&quot;, &quot;access&quot;}], &quot;problems&quot;: [{&quot;code&quot;, &quot;device&quot;, &quot;text&quot;,
&quot;remedy&quot;}], &quot;greeting&quot;}.
Exit status 0 when the unit can be reached (with --probe: when it greeted), 1 when
not, 2 for bad usage.</translation>
    </message>
    <message>
        <source>den neuesten Eintrag des Wählgeräts in FILE schreiben</source>
        <translation>write the unit&apos;s newest entry into FILE</translation>
    </message>
    <message>
        <source>in %1 hat noch kein Wählgerät einen Verlauf</source>
        <translation>no unit has a history in %1 yet</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>%1 Eintrag, neuester %2 %3</source>
        <translation>%1 entry, newest %2 %3</translation>
    </message>
    <message>
        <source>%1 Einträge, neuester %2 %3</source>
        <translation>%1 entries, newest %2 %3</translation>
    </message>
    <message>
        <source>kein Ordner für den Verlauf: HOME ist nicht gesetzt</source>
        <translation>no folder for the history: HOME is not set</translation>
    </message>
    <message>
        <source>--last braucht UNIT und FILE, die zu schreibende Datei</source>
        <translation>--last needs UNIT and the FILE to write</translation>
    </message>
    <message>
        <source>kein Verlauf eines Wählgeräts „%1“ in %2</source>
        <translation>no history of a unit &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>der Verlauf von %1 enthält keinen Eintrag</source>
        <translation>the history of %1 holds no entry</translation>
    </message>
    <message>
        <source>der neueste Eintrag</source>
        <translation>the newest entry</translation>
    </message>
    <message>
        <source>%1 ist nicht lesbar</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>%1 ist nicht beschreibbar</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>den Verlauf der Wählgeräte auflisten oder den neuesten Eintrag eines Wählgeräts holen</source>
        <translation>list the units&apos; history, or fetch a unit&apos;s newest entry</translation>
    </message>
    <message>
        <source>das Speicherabbild ausgeben, das FILE dem Wählgerät gibt</source>
        <translation>print the memory image FILE gives the unit</translation>
    </message>
    <message>
        <source>Öffnet FILE wie Open im Fenster und gibt die 254 Blöcke aus, die Send in das
Wählgerät schreibt, in der Reihenfolge von Send, je eine Zeile: die Adresse als vier
Hexziffern, &quot;: &quot;, dann die 16 Bytes hexadezimal. Bei einer Konfiguration, die nicht
gesendet werden kann, stehen stattdessen ihre Probleme in der Fehlerausgabe, mit
Rückgabewert 1. Der Block der Uhr wird nicht ausgegeben.</source>
        <translation>Opens FILE as the window&apos;s Open does and prints the 254 blocks Send writes into the
unit, in Send order, one line each: the address as four hex digits, &quot;: &quot;, then the
16 bytes in hex. A configuration that cannot be sent prints its problems on the
error output instead, with exit status 1. The clock block is not printed.</translation>
    </message>
    <message>
        <source>die Grundkonfiguration in FILE schreiben</source>
        <translation>write the default configuration into FILE</translation>
    </message>
    <message>
        <source>Schreibt die Grundkonfiguration (jedes Feld, wie Clear es hinterlässt) in FILE, wie
Save im Fenster direkt nach Clear. Eine vorhandene FILE behält ihre anderen
Abschnitte, Schlüssel und Kommentare; die Datei wird ganz oder gar nicht ersetzt.
Rückgabewert 0, wenn sie geschrieben ist, 2 bei falschem Aufruf oder wenn FILE nicht
geschrieben werden kann.</source>
        <translation>Writes the default configuration (every field as Clear leaves it) into FILE, as the
window&apos;s Save does right after Clear. An existing FILE keeps its other sections,
keys and comments; the file is replaced whole or not at all. Exit status 0 when it
is written, 2 for bad usage or when FILE cannot be written.</translation>
    </message>
    <message>
        <source>import: die Nummern aus Spalte N nehmen (ab 1)</source>
        <translation>import: take the numbers from column N (from 1)</translation>
    </message>
    <message>
        <source>import: nach der letzten Nummer der Liste anfügen, statt sie zu ersetzen</source>
        <translation>import: add after the list&apos;s last number instead of replacing it</translation>
    </message>
    <message>
        <source>import braucht die zu lesende CSV-Datei</source>
        <translation>import needs the CSV file to read</translation>
    </message>
    <message>
        <source>--column braucht eine Spaltennummer ab 1</source>
        <translation>--column needs a column number from 1</translation>
    </message>
    <message>
        <source>%1 ist zu groß: eine CSV-Datei darf höchstens %2 Bytes haben</source>
        <translation>%1 is too large: a CSV file may hold at most %2 bytes</translation>
    </message>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 hat keine Spalte %2</source>
        <translation>%1 has no column %2</translation>
    </message>
    <message>
        <source>%1 (%2), Spalte %3 von %4 (die Spalte mit den meisten Telefonnummern):</source>
        <translation>%1 (%2), column %3 of %4 (the column with the most phone numbers):</translation>
    </message>
    <message>
        <source>%1 (%2), Spalte %3 von %4:</source>
        <translation>%1 (%2), column %3 of %4:</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ ist die Kopfzeile</source>
        <translation>Line %1 “%2” is the header</translation>
    </message>
    <message>
        <source>Übernommen: %1 (davon %2 umgeschrieben), nicht übernommen: %3, doppelt: %4, ohne Platz: %5.</source>
        <translation>Taken: %1 (%2 of them rewritten), not taken: %3, duplicates: %4, no room: %5.</translation>
    </message>
    <message>
        <source>Übernommen: %1 (davon %2 umgeschrieben), nicht übernommen: %3, doppelt: %4, ohne Platz: %5, nicht lesbar: %6.</source>
        <translation>Taken: %1 (%2 of them rewritten), not taken: %3, duplicates: %4, no room: %5, unreadable: %6.</translation>
    </message>
    <message>
        <source>%1 bleibt, wie sie war: keine Nummer wurde übernommen.</source>
        <translation>%1 stays as it was: no number was taken.</translation>
    </message>
    <message>
        <source>Die Liste steht jetzt in %1 (%2 von %3 Einträgen belegt).</source>
        <translation>The list is now in %1 (%2 of %3 entries used).</translation>
    </message>
    <message>
        <source>der erste Operand ist export oder import, nicht „%1“</source>
        <translation>the first operand is export or import, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>keine Liste „%1“; rtwctl numbers --help nennt sie</source>
        <translation>no list &apos;%1&apos;; rtwctl numbers --help names them</translation>
    </message>
    <message>
        <source>%1 wird gerade von einem anderen Programm geschrieben; nichts wurde verändert.</source>
        <translation>%1 is being written by another program just now; nothing was changed.</translation>
    </message>
    <message>
        <source>eine Nummernliste als CSV exportieren oder aus CSV importieren</source>
        <translation>export a phone list as CSV, or import one from CSV</translation>
    </message>
    <message>
        <source>export schreibt die Nummern von LIST in FILE.pff als CSV (eine Kopfzeile „Nummer“,
dann eine Nummer je Zeile) in die Datei CSV oder ohne sie auf die Standardausgabe.
import setzt die Nummern der Datei CSV in LIST ein und speichert FILE.pff. CSV darf
von einer Tabellenkalkulation oder einem Adressbuch stammen: Komma, Semikolon oder
Tabulator zwischen den Zellen, Zellen in Anführungszeichen, eine Kopfzeile oder keine,
UTF-8 mit oder ohne Kennung, UTF-16 oder Codepage 1252.
Genommen wird die erste Spalte mit Telefonnummern oder die mit --column genannte.
Leerzeichen, &apos;/&apos;, &apos;-&apos;, &apos;.&apos; und Klammern fallen weg, in einer Nummer, die mit + oder 00
beginnt, auch &quot;(0)&quot; (&quot;+49 (0) 30&quot;); ein führendes + oder 00 bleibt. Eine Zeile, die
dann keine Telefonnummer aus höchstens 14 Ziffern und &apos;+&apos; ist, wird abgelehnt, eine
schon genommene Nummer fällt weg, und was nicht mehr in die Liste passt, bleibt
draußen. Die Liste wird ab ihrem ersten Eintrag ersetzt (--append: fortgesetzt).
Ein Bericht nennt jede Zeile, die geändert, abgelehnt, weggelassen oder nicht
übernommen wurde. FILE.pff wird nur gespeichert, wenn mindestens eine Nummer
genommen wurde.
Rückgabewert 0, wenn jede Zeile genommen wurde (Doppelte weggelassen), 1 wenn eine
Zeile abgelehnt oder nicht übernommen wurde, 2 bei falschem Aufruf oder einer Datei,
die nicht gelesen oder geschrieben werden kann.

LIST, mit ihrem Kurznamen oder ihrem Schlüssel in der Einstellungsdatei:
  TCV1     editTCV1_      8 Nummern, die eine SMS erhalten, wenn Eingang 1 wechselt
  TCV2     editTCV2_      8 Nummern, die eine SMS erhalten, wenn Eingang 2 wechselt
  PZS1     editPZS1_      8 Nummern für die Sprachmeldungen von Eingang 1
  PZS2     editPZS2_      8 Nummern für die Sprachmeldungen von Eingang 2
  TCZSSMS  editTCZSSMS_   8 Nummern für die Status-SMS
  POV1     editPOV1_     64 Nummern, die Ausgang 1 per Anruf schalten (Empfang)
  POV2     editPOV2_     64 Nummern, die Ausgang 2 per Anruf schalten (Empfang)
  POO1     editPOO1_      8 Nummern, die Ausgang 1 per SMS schalten
  POO2     editPOO2_      8 Nummern, die Ausgang 2 per SMS schalten</source>
        <translation>export writes the numbers of LIST in FILE.pff as CSV (a header line &quot;Nummer&quot;, then one
number a line) into the file CSV, or onto the standard output without it.
import puts the numbers of the file CSV into LIST and saves FILE.pff. CSV may be written
by a spreadsheet or an address book: comma, semicolon or tab between cells, quoted
cells, a header line or none, UTF-8 with or without mark, UTF-16 or code page 1252.
The first column that holds phone numbers is taken, or the one given by --column.
Blanks, &apos;/&apos;, &apos;-&apos;, &apos;.&apos; and parentheses are dropped, and &quot;(0)&quot; too in a number that
begins with + or 00 (&quot;+49 (0) 30&quot;); a leading + or 00 stays. A line that is then
not a phone number of at most 14 digits and &apos;+&apos; is refused, a number already taken
is dropped, and what does not fit into the list is left out. The list is replaced
from its first entry (--append: continued). A report names every line that was
changed, refused, dropped or left out. FILE.pff is saved only when at least one
number was taken.
Exit status 0 when every line was taken (duplicates dropped), 1 when a line was
refused or left out, 2 for bad usage or a file that cannot be read or written.

LIST, by its short name or its key in the settings file:
  TCV1     editTCV1_      8 numbers texted when input 1 changes state
  TCV2     editTCV2_      8 numbers texted when input 2 changes state
  PZS1     editPZS1_      8 numbers for the voice messages of input 1
  PZS2     editPZS2_      8 numbers for the voice messages of input 2
  TCZSSMS  editTCZSSMS_   8 numbers for the status SMS
  POV1     editPOV1_     64 numbers that switch output 1 by calling (reception)
  POV2     editPOV2_     64 numbers that switch output 2 by calling (reception)
  POO1     editPOO1_      8 numbers that switch output 1 by SMS
  POO2     editPOO2_      8 numbers that switch output 2 by SMS</translation>
    </message>
    <message>
        <source>die Konfiguration des Wählgeräts in FILE lesen</source>
        <translation>read the unit&apos;s configuration into FILE</translation>
    </message>
    <message>
        <source>Liest die Konfiguration des Wählgeräts wie Read im Fenster, ausgehend von der
Grundkonfiguration, und speichert sie wie Save im Fenster in FILE. FILE wird nur
geschrieben, wenn der ganze Speicher angekommen ist; eine FILE, die nicht geschrieben
werden könnte, wird abgelehnt, bevor das Wählgerät gefragt wird. Die Konfiguration
wird auch im Verlauf des Wählgeräts aufbewahrt (siehe rtwctl history). --timeout
begrenzt das Warten auf das Wählgerät; SIGTERM und SIGHUP beenden das Lesen sauber,
FILE wird dann nicht geschrieben. Rückgabewert 0 bei Erfolg, 1 wenn das Wählgerät
nicht erreichbar war oder die Übertragung scheiterte oder beendet wurde, 2 bei
falschem Aufruf oder wenn FILE nicht geschrieben werden kann.</source>
        <translation>Reads the unit&apos;s configuration as the window&apos;s Read does, starting from the
defaults, and saves it into FILE as the window&apos;s Save does. FILE is written only
when the whole memory arrived; a FILE that could not be written is refused before
the unit is asked. The configuration is kept in the unit&apos;s history too (see rtwctl
history). --timeout bounds the wait for the unit; SIGTERM and SIGHUP end the Read
cleanly, and FILE is then not written. Exit status 0 on success, 1 when the unit
could not be reached, the transfer failed or was ended, 2 for bad usage or when
FILE cannot be written.</translation>
    </message>
    <message>
        <source>erst das Wählgerät in FILE (und seinen Verlauf) lesen; kein Senden, wenn das scheitert</source>
        <translation>first read the unit into FILE (and its history); no Send if that fails</translation>
    </message>
    <message>
        <source>--backup braucht einen Dateinamen</source>
        <translation>--backup needs a file name</translation>
    </message>
    <message>
        <source>%1: %2; nichts wurde gesendet</source>
        <translation>%1: %2; nothing was sent</translation>
    </message>
    <message>
        <source>%1; nichts wurde gesendet</source>
        <translation>%1; nothing was sent</translation>
    </message>
    <message>
        <source>die Konfiguration in FILE an das Wählgerät senden</source>
        <translation>send the configuration in FILE to the unit</translation>
    </message>
    <message>
        <source>Öffnet FILE wie Open im Fenster und sendet die Konfiguration wie Send im Fenster an
das Wählgerät: der Gruß, der Handschlag, alle 254 Blöcke und die Uhr. Die Texte und
der Balken des Dialogs erscheinen im Terminal als Fortschrittszeile; Strg+C bricht ab,
solange auf das Wählgerät gewartet wird, und --timeout begrenzt dieses Warten. SIGTERM
und SIGHUP beenden das Senden jederzeit sauber (nach dem laufenden Block, sobald
Blöcke fließen). Was gesendet wurde, wird im Verlauf des Wählgeräts aufbewahrt (siehe
rtwctl history). Mit --backup wird das Wählgerät erst gelesen und sein Inhalt in diese
Datei und den Verlauf gespeichert; das Senden beginnt nur, wenn das gelang.
Rückgabewert 0, wenn das Wählgerät die ganze Konfiguration übernommen hat, 1 wenn es
nicht erreichbar war oder die Übertragung scheiterte oder beendet wurde, 2 bei
falschem Aufruf, einer unlesbaren FILE oder einer Sicherungsdatei, die nicht
geschrieben werden kann.</source>
        <translation>Opens FILE as the window&apos;s Open does and sends it to the unit as the window&apos;s Send
does: the greeting, the handshake, all 254 blocks and the clock. The dialog&apos;s texts
and gauge show as a progress line on a terminal; Ctrl+C cancels while the unit is
awaited, and --timeout bounds that wait. SIGTERM and SIGHUP end the Send cleanly at
any point (after the block under way once blocks move). What was sent is kept in
the unit&apos;s history (see rtwctl history). With --backup the unit is read first and
what it held is saved into that file and the history; the Send starts only when
that worked. Exit status 0 when the unit took the whole configuration, 1 when it
could not be reached, the transfer failed or was ended, 2 for bad usage, an
unreadable FILE or a backup file that cannot be written.</translation>
    </message>
    <message>
        <source>das Konfigurationsblatt von FILE.pff als HTML schreiben</source>
        <translation>write the configuration sheet of FILE.pff as HTML</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>getrennt</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>Senden abgeschlossen</source>
        <translation>send completed</translation>
    </message>
    <message>
        <source>Lesen abgeschlossen</source>
        <translation>read completed</translation>
    </message>
    <message>
        <source>Speicher geschrieben</source>
        <translation>memory dumped</translation>
    </message>
    <message>
        <source>ein Programm hat das Terminal im exklusiven Modus verlassen; bis rtwctl sim neu gestartet ist, kann nur root es öffnen</source>
        <translation>a client left the terminal in exclusive mode; only root can open it until rtwctl sim is restarted</translation>
    </message>
    <message>
        <source>jedes Byte sofort übertragen statt mit 9600 Baud</source>
        <translation>move every byte at once instead of at 9600 baud</translation>
    </message>
    <message>
        <source>mit den 4096 Bytes Speicher aus FILE beginnen (sonst Nullen)</source>
        <translation>start with the 4096 bytes of memory in FILE (zeros otherwise)</translation>
    </message>
    <message>
        <source>die 4096 Bytes Speicher jetzt und nach jeder Übertragung in FILE schreiben</source>
        <translation>write the 4096 bytes of memory into FILE now and after each transfer</translation>
    </message>
    <message>
        <source>ein nachgebildetes Wählgerät an einem Pseudo-Terminal betreiben</source>
        <translation>run an emulated unit on a pseudo-terminal</translation>
    </message>
    <message>
        <source>Betreibt ein nachgebildetes Wählgerät an einem neuen Pseudo-Terminal und gibt als erste
Zeile den Pfad des Terminals aus. Jedes Mal, wenn ein Programm das Terminal öffnet,
grüßt das Wählgerät und bedient eine Verbindung wie ein Wählgerät an seinem USB-Kabel,
bis rtwctl unterbrochen wird (Strg+C oder SIGTERM). Den Pfad zum Senden und Lesen mit
--port angeben.</source>
        <translation>Runs an emulated unit on a new pseudo-terminal and prints the terminal&apos;s path as the
first line. Each time a program opens the terminal the unit greets and serves one
connection, as a unit on its USB cable does, until rtwctl is interrupted (Ctrl+C or
SIGTERM). Give the path to send and read with --port.</translation>
    </message>
    <message>
        <source>Hinweis: nicht im Verlauf des Wählgeräts aufbewahrt: %1</source>
        <translation>note: not kept in the unit&apos;s history: %1</translation>
    </message>
    <message>
        <source>die Standardausgabe konnte nicht geschrieben werden: %1</source>
        <translation>the standard output could not be written: %1</translation>
    </message>
    <message>
        <source>die Standardausgabe konnte nicht geschrieben werden</source>
        <translation>the standard output could not be written</translation>
    </message>
    <message>
        <source>Hinweis: %1 gibt es nicht; die Datei öffnet sich leer</source>
        <translation>note: %1 does not exist; it opens as an empty file</translation>
    </message>
    <message>
        <source>Hinweis: %1 kann nicht gelesen werden; die Datei öffnet sich leer</source>
        <translation>note: %1 cannot be read; it opens as an empty file</translation>
    </message>
    <message>
        <source>Hinweis: %1 ist größer als %2 Bytes; nur ihr Anfang wird gelesen</source>
        <translation>note: %1 is larger than %2 bytes; only its beginning is read</translation>
    </message>
    <message>
        <source>Unter Windows wird das Wählgerät über die Bibliothek des Chipherstellers (FTD2XX.DLL)
oder seinen COM-Port (--port COM3) erreicht; libftdi1 und das Pseudo-Terminal von
„sim“ gibt es dort nicht, darum gibt es keinen Befehl „sim“.
</source>
        <translation>On Windows the unit is reached through the chip maker&apos;s library (FTD2XX.DLL) or
its COM port (--port COM3); libftdi1 and the pseudo-terminal of &apos;sim&apos; are not
available there, so there is no &apos;sim&apos; command.
</translation>
    </message>
    <message>
        <source>(Strg+C: abbrechen)</source>
        <translation>(Ctrl+C: cancel)</translation>
    </message>
    <message>
        <source>Strg+C übergangen: die Blöcke fließen, und eine Übertragung lässt sich nicht mittendrin anhalten; sie endet von selbst.</source>
        <translation>Ctrl+C ignored: the blocks are moving and a transfer cannot be stopped half-way; it ends by itself.</translation>
    </message>
    <message>
        <source>der COM-Port des Wählgeräts (COM3 oder \\.\COM12)</source>
        <translation>the unit&apos;s COM port (COM3 or \\.\COM12)</translation>
    </message>
    <message>
        <source>das serielle Gerät des Wählgeräts (ein ttyUSB oder ein Pseudo-Terminal)</source>
        <translation>the unit&apos;s serial device (a ttyUSB or a pseudo-terminal)</translation>
    </message>
    <message>
        <source>ein nachgebildetes Wählgerät in rtwctl statt eines echten verwenden</source>
        <translation>use an emulated unit inside rtwctl instead of a real one</translation>
    </message>
    <message>
        <source>längstes Warten auf den Handschlag (sonst 30, am Terminal keines; 0: keines)</source>
        <translation>longest wait for the handshake (default: 30, none on a terminal; 0: none)</translation>
    </message>
    <message>
        <source>jedes geschriebene und gelesene Byte mit Zeitstempel hexadezimal in FILE protokollieren (angehängt)</source>
        <translation>log every byte written and read, time-stamped, in hex into FILE (appended)</translation>
    </message>
    <message>
        <source>keine Fortschrittszeile zeigen</source>
        <translation>show no progress line</translation>
    </message>
    <message>
        <source>durch Schließen der Konsole beendet</source>
        <translation>stopped by closing the console</translation>
    </message>
    <message>
        <source>durch %1 beendet</source>
        <translation>stopped by %1</translation>
    </message>
    <message>
        <source>durch ein Signal beendet</source>
        <translation>stopped by a signal</translation>
    </message>
    <message>
        <source>--port und --simulate gehen nicht zusammen</source>
        <translation>--port and --simulate cannot be used together</translation>
    </message>
    <message>
        <source>--trace braucht einen Dateinamen</source>
        <translation>--trace needs a file name</translation>
    </message>
    <message>
        <source>--timeout braucht eine Zahl von Sekunden, 0 oder mehr</source>
        <translation>--timeout needs a number of seconds, 0 or more</translation>
    </message>
    <message>
        <source>die Protokolldatei %1 kann nicht geschrieben werden: %2</source>
        <translation>cannot write the trace file %1: %2</translation>
    </message>
    <message>
        <source>die Protokolldatei %1 konnte nicht geschrieben werden: %2</source>
        <translation>the trace file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>[OPTIONS]</source>
        <translation>[OPTIONS]</translation>
    </message>
    <message>
        <source>Jedes gelungene Lesen und Senden, von rtwctl und vom Fenster, bewahrt die Konfiguration
als Einstellungsdatei im Verlauf des Wählgeräts auf, einem Ordner je Wählgerät unter
$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); ein Wählgerät wird an
der Seriennummer seines USB-Bausteins erkannt oder, wo der Baustein keine nennt, an
seinem seriellen Gerät. Jedes Wählgerät behält seine neuesten 100 Einträge.
Ohne Operanden: die Wählgeräte mit der Zahl ihrer Einträge und dem neuesten.
Mit UNIT: die Einträge dieses Wählgeräts, die ältesten zuerst: Zeit, was ihn machte
(read, send, compare: Vergleich mit dem Wählgerät, oder backup: Sicherung vor dem
Senden) und die Datei.
Mit --last UNIT FILE: schreibt den neuesten Eintrag des Wählgeräts unverändert in FILE.
Rückgabewert 0 erledigt, 1 wenn es das Wählgerät oder den Eintrag nicht gibt, 2 bei
falschem Aufruf oder einer FILE, die nicht geschrieben werden kann.</source>
        <translation>Every successful Read and Send, of rtwctl and of the window, keeps the configuration
as a settings file in the unit&apos;s history, a folder per unit under
$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); a unit is known by
its USB chip&apos;s serial number, or by its serial device where the chip tells none. Each
unit keeps its newest 100 entries.
Without operands, lists the units with the number of entries and the newest one.
With UNIT, lists that unit&apos;s entries, oldest first: time, what made it (read, send,
compare with the unit, or backup before a send), and the file.
With --last UNIT FILE, writes the unit&apos;s newest entry into FILE, as it is.
Exit status 0 done, 1 when there is no such unit or entry, 2 for bad usage or a FILE
that cannot be written.</translation>
    </message>
    <message>
        <source>die Konfiguration aus PFF beilegen, mit ihren Telefonnummern und Codes</source>
        <translation>attach the configuration from PFF, with its phone numbers and codes</translation>
    </message>
    <message>
        <source>einen Fehlerbericht für den Kundendienst in FILE schreiben</source>
        <translation>write an error report for support into FILE</translation>
    </message>
    <message>
        <source>Schreibt in FILE, was der Kundendienst zu einem Problem wissen muss: Version und Bau
des Programms, das System, was doctor über die Wege zum Wählgerät und die gefundenen
Geräte sagt (ohne das Wählgerät zu öffnen), die letzten zehn Übertragungen des
Verlaufs (Wählgerät, Zeit, Art; nicht ihr Inhalt) und die Protokolle der letzten zehn
Verbindungen, die jede Übertragung hinterlässt (die Bytes nur gezählt). Telefonnummern
und DTMF-Codes stehen nur darin, wenn --with-configuration eine Konfiguration beilegt.
Rückgabewert 0, wenn FILE geschrieben ist, 2 bei falschem Aufruf oder wenn FILE nicht
geschrieben werden kann.</source>
        <translation>Writes into FILE what support needs to know about a problem: the program&apos;s version and
build, the system, what doctor says about the ways to the dialer and the devices found
(without opening the dialer), the last ten transfers of the history (dialer, time, kind;
not their content) and the logs of the last ten connections that every transfer leaves
(the bytes only counted). Phone numbers and DTMF codes are in it only when
--with-configuration attaches a configuration.
Exit status 0 when FILE is written, 2 for bad usage or when FILE cannot be written.</translation>
    </message>
    <message>
        <source>Öffnet FILE wie Open im Fenster und prüft die Datei, wie Send es tun wird. Gibt jedes
Problem in einer eigenen Zeile aus und nennt das Feld, wie das Fenster es zeigt.
Gibt es keines, nennt es den Fingerabdruck der Konfiguration („Fingerabdruck:
A1B2-C3D4“), wie ihn das Konfigurationsblatt trägt; eine aus dem Wählgerät gelesene
Konfiguration hat denselben wie die gesendete. Rückgabewert 0, wenn es keines gibt,
sonst 1.</source>
        <translation>Opens FILE as the window&apos;s Open does and checks it as Send will. Prints each problem
on a line of its own, naming the field as the window shows it. When there is none,
it prints the configuration&apos;s fingerprint (&quot;Fingerprint: A1B2-C3D4&quot;), as the
configuration sheet carries it; a configuration read from the dialer has the same one
as the one sent. Exit status 0 when there is none, 1 otherwise.</translation>
    </message>
    <message>
        <source>auch die DTMF-Codes ausgeben</source>
        <translation>print the DTMF codes too</translation>
    </message>
    <message>
        <source>Öffnet FILE.pff wie Open im Fenster und schreibt das Konfigurationsblatt als
HTML-Dokument (UTF-8) in OUT.html, ganz ersetzt, oder auf die Standardausgabe: den
Namen der Datei (ohne Ordner), das Datum und den Fingerabdruck, den auch
`rtwctl check` nennt, Zeilen für Kunde, Anlage, Errichter und Seriennummer, dann
jede Gruppe des Fensters in ihrer Reihenfolge mit ihren Beschriftungen;
Nummernlisten nur mit ihren gefüllten Einträgen (mit deren Nummern), SMS-Texte ganz,
Zahlen mit ihren Einheiten, die Kontaktarten; zuletzt Zeilen für die Unterschriften.
Was das Fenster nicht zeigt, fehlt; die DTMF-Codes stehen nur mit --show-codes
darin. Das Fenster druckt dasselbe Blatt (Datei &gt; Drucken), und
`rtwprog --sheet OUT.pdf FILE.pff` macht ein PDF daraus.
Rückgabewert 2, wenn FILE.pff nicht gelesen oder OUT.html nicht geschrieben werden
kann.</source>
        <translation>Opens FILE.pff as the window&apos;s Open does and writes its configuration sheet as an
HTML document (UTF-8) into OUT.html, replaced whole, or onto the standard output: the
file&apos;s name (without its folders), the date and the fingerprint `rtwctl check` also
names, lines for customer, site, installer and serial number, then every group of the
window in its order with its captions; phone lists with their filled entries only
(entry numbers kept), SMS texts whole, numbers with their units, the contact types;
last, lines for the signatures. What the window does not show is left out; the DTMF
codes are there only with --show-codes. The window prints the same sheet (File &gt;
Print) and `rtwprog --sheet OUT.pdf FILE.pff` makes a PDF of it. Exit status 2 when
FILE.pff cannot be read or OUT.html cannot be written.</translation>
    </message>
</context>
</TS>
