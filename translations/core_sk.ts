<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="de">
<context>
    <name>Command files</name>
    <message>
        <source>%1 %2 ist dieselbe Datei wie %3 %4; jede Ausgabe braucht eine eigene Datei. Nichts wurde verändert.</source>
        <translation>%1 %2 je ten istý súbor ako %3 %4; každý výstup potrebuje vlastný súbor. Nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 neexistuje</translation>
    </message>
    <message>
        <source>%1 is too large for a settings file</source>
        <translation>%1 je príliš veľký na súbor nastavení</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>poznámka: %1</translation>
    </message>
</context>
<context>
    <name>Connect</name>
    <message>
        <source>Nicht verbunden Wählgerät!</source>
        <translation>Vytáčač nie je pripojený!</translation>
    </message>
    <message>
        <source>Verbindung vergeblich !</source>
        <translation>Pripojenie zlyhalo!</translation>
    </message>
    <message>
        <source>Beschädigt Schaltungen !</source>
        <translation>Poškodené obvody!</translation>
    </message>
    <message>
        <source>Falsche USB-Gerät !</source>
        <translation>Nesprávne USB zariadenie!</translation>
    </message>
    <message>
        <source>reset error?</source>
        <translation>chyba pri resetovaní?</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>ein anderes Programm</source>
        <translation>iný program</translation>
    </message>
    <message>
        <source>unbekannt (PID %1)</source>
        <translation>neznámy (PID %1)</translation>
    </message>
    <message>
        <source>%1 (PID %2)</source>
        <translation>%1 (PID %2)</translation>
    </message>
    <message>
        <source>Die mitgelieferte udev-Regel 60-rtw53.rules einrichten (das Paket legt sie nach /usr/lib/udev/rules.d; aus den Quellen: sudo cp packaging/60-rtw53.rules /etc/udev/rules.d/), dann: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger. Oder: sudo usermod -aG %1 $USER, danach neu anmelden.</source>
        <translation>Nainštalujte dodávané pravidlo udev 60-rtw53.rules (balík ho ukladá do /usr/lib/udev/rules.d; zo zdrojových kódov: sudo cp packaging/60-rtw53.rules /etc/udev/rules.d/), potom: sudo udevadm control --reload-rules &amp;&amp; sudo udevadm trigger. Alebo: sudo usermod -aG %1 $USER, potom sa znova prihláste.</translation>
    </message>
    <message>
        <source>Der Chip meldet die Produkt-ID 0000 statt 6001: ein Treiber hat sie gelöscht, wie es der Treiber des Herstellers mit nachgemachten Chips tut. So erkennt ihn kein Treiber.</source>
        <translation>Čip hlási ID produktu 0000 namiesto 6001: ovládač ho vymazal, ako to robí ovládač výrobcu s napodobneninami čipov. Takto ho nerozpozná žiadny ovládač.</translation>
    </message>
    <message>
        <source>Die Produkt-ID im EEPROM des Chips wieder auf 6001 setzen (unter Linux mit ftdi_eeprom aus dem Paket ftdi-eeprom) oder den Chip tauschen.</source>
        <translation>Nastavte ID produktu v EEPROM čipu späť na 6001 (v Linuxe pomocou ftdi_eeprom z balíka ftdi-eeprom) alebo čip vymeňte.</translation>
    </message>
    <message>
        <source>Der Chip nennt sich „%1“ statt „%2“: das ist nicht der Chip des Wählgeräts.</source>
        <translation>Čip sa nazýva „%1“ namiesto „%2“: to nie je čip vytáčača.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen. Ist es doch das Wählgerät, wurde der Name im EEPROM seines Chips geändert: ihn wieder auf „%1“ setzen.</source>
        <translation>Pripojte vytáčač. Ak je to predsa len vytáčač, názov v EEPROM jeho čipu bol zmenený: nastavte ho späť na „%1“.</translation>
    </message>
    <message>
        <source>Der Chip ist ein FT%1, das Wählgerät hat einen FT232R.</source>
        <translation>Čip je FT%1, vytáčač má FT232R.</translation>
    </message>
    <message>
        <source>Der Chip ist aus keiner bekannten Familie, das Wählgerät hat einen FT232R.</source>
        <translation>Čip nepatrí do žiadnej známej rodiny, vytáčač má FT232R.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen; ein anderes FTDI-Gerät mit demselben Namen abziehen.</source>
        <translation>Pripojte vytáčač; odpojte iné zariadenie FTDI s rovnakým názvom.</translation>
    </message>
    <message>
        <source>An den Chip ist kein Treiber gebunden (ftdi_sio): es gibt kein serielles Gerät für ihn.</source>
        <translation>K čipu nie je priradený žiadny ovládač (ftdi_sio): neexistuje preň sériové zariadenie.</translation>
    </message>
    <message>
        <source>libftdi1 erreicht den Chip auch so. Für das serielle Gerät: sudo modprobe ftdi_sio, dann das Kabel abziehen und wieder anstecken.</source>
        <translation>libftdi1 sa k čipu dostane aj tak. Pre sériové zariadenie: sudo modprobe ftdi_sio, potom kábel odpojte a znova pripojte.</translation>
    </message>
    <message>
        <source>Dieser Benutzer darf %1 nicht öffnen.</source>
        <translation>Tento používateľ nesmie otvoriť %1.</translation>
    </message>
    <message>
        <source>ModemManager hält %1 offen und fragt den Chip mit AT-Befehlen ab (PID %2).</source>
        <translation>ModemManager drží zariadenie %1 otvorené a posiela čipu príkazy AT (PID %2).</translation>
    </message>
    <message>
        <source>sudo systemctl stop ModemManager. Auf Dauer hält die mitgelieferte udev-Regel 60-rtw53.rules ModemManager vom Wählgerät fern.</source>
        <translation>sudo systemctl stop ModemManager. Natrvalo drží ModemManager mimo vytáčača dodávané pravidlo udev 60-rtw53.rules.</translation>
    </message>
    <message>
        <source>%1 ist schon geöffnet von: %2.</source>
        <translation>Zariadenie %1 je už otvorené v: %2.</translation>
    </message>
    <message>
        <source>Dieses Programm beenden, dann erneut prüfen.</source>
        <translation>Ukončite tento program a potom skontrolujte znova.</translation>
    </message>
    <message>
        <source>Das Wählgerät hat sich nach dem Öffnen nicht gemeldet.</source>
        <translation>Vytáčač sa po otvorení neozval.</translation>
    </message>
    <message>
        <source>Prüfen, ob das Wählgerät eingeschaltet ist und das Kabel an beiden Enden steckt; dann erneut prüfen.</source>
        <translation>Skontrolujte, či je vytáčač zapnutý a kábel zapojený na oboch koncoch; potom skontrolujte znova.</translation>
    </message>
    <message>
        <source>Am Anschluss meldet sich ein anderes Gerät: es sendet nicht den Gruß des Wählgeräts.</source>
        <translation>Na porte sa ozýva iné zariadenie: neposiela pozdrav vytáčača.</translation>
    </message>
    <message>
        <source>Das Wählgerät anschließen und prüfen, dass kein anderes Gerät an diesem Anschluss hängt.</source>
        <translation>Pripojte vytáčač a skontrolujte, či na tomto porte nie je iné zariadenie.</translation>
    </message>
    <message>
        <source>Kein USB-Seriell-Chip von FTDI gefunden: das Wählgerät ist nicht angeschlossen, nicht eingeschaltet oder das Kabel ist defekt.</source>
        <translation>Nenašiel sa žiadny sériový USB čip od FTDI: vytáčač nie je pripojený, nie je zapnutý alebo je kábel chybný.</translation>
    </message>
    <message>
        <source>Das Wählgerät mit dem USB-Kabel anschließen und einschalten; eine andere USB-Buchse oder ein anderes Kabel versuchen.</source>
        <translation>Pripojte vytáčač USB káblom a zapnite ho; skúste iný USB konektor alebo iný kábel.</translation>
    </message>
    <message>
        <source>Das Gerät %1 gibt es nicht.</source>
        <translation>Zariadenie %1 neexistuje.</translation>
    </message>
    <message>
        <source>Den Namen des Anschlusses prüfen, oder ohne --port suchen lassen.</source>
        <translation>Skontrolujte názov portu alebo nechajte hľadať bez --port.</translation>
    </message>
    <message>
        <source>Die Bibliothek %1 des Chip-Herstellers lässt sich nicht laden.</source>
        <translation>Knižnicu %1 od výrobcu čipu sa nedá načítať.</translation>
    </message>
    <message>
        <source>Den Treiber des Chip-Herstellers (FTDI, CDM-Paket) installieren: er bringt %1 mit. Bis dahin geht es nur über den COM-Anschluss.</source>
        <translation>Nainštalujte ovládač výrobcu čipu (FTDI, balík CDM): obsahuje %1. Dovtedy funguje len port COM.</translation>
    </message>
    <message>
        <source>(ohne USB-Angaben)</source>
        <translation>(bez údajov USB)</translation>
    </message>
    <message>
        <source>Seriennummer %1</source>
        <translation>sériové číslo %1</translation>
    </message>
    <message>
        <source>Familie %1</source>
        <translation>rodina %1</translation>
    </message>
    <message>
        <source>Familie unbekannt</source>
        <translation>rodina neznáma</translation>
    </message>
    <message>
        <source>kein Gerät zum Öffnen</source>
        <translation>žiadne zariadenie na otvorenie</translation>
    </message>
    <message>
        <source>Treiber keiner</source>
        <translation>ovládač žiadny</translation>
    </message>
    <message>
        <source>Treiber %1</source>
        <translation>ovládač %1</translation>
    </message>
    <message>
        <source>Latenz %1 ms</source>
        <translation>latencia %1 ms</translation>
    </message>
    <message>
        <source>Zugriff ja</source>
        <translation>prístup áno</translation>
    </message>
    <message>
        <source>Zugriff nein</source>
        <translation>prístup nie</translation>
    </message>
    <message>
        <source>Gefundene Geräte:</source>
        <translation>Nájdené zariadenia:</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>Bibliothek des Chip-Herstellers: %1 geladen</source>
        <translation>Knižnica výrobcu čipu: %1 načítaná</translation>
    </message>
    <message>
        <source>Bibliothek des Chip-Herstellers: %1 fehlt</source>
        <translation>Knižnica výrobcu čipu: %1 chýba</translation>
    </message>
    <message>
        <source>ModemManager läuft (PID %1).</source>
        <translation>ModemManager beží (PID %1).</translation>
    </message>
    <message>
        <source>Welche Programme anderer Benutzer (etwa ModemManager) ein Gerät offen halten, sieht nur root: sudo rtwctl doctor.</source>
        <translation>Ktoré programy iných používateľov (napríklad ModemManager) držia zariadenie otvorené, vidí iba root: sudo rtwctl doctor.</translation>
    </message>
    <message>
        <source>Öffnen wie beim Senden: %1</source>
        <translation>Otvorenie ako pri odosielaní: %1</translation>
    </message>
    <message>
        <source>Gruß des Wählgeräts: keiner</source>
        <translation>Pozdrav vytáčača: žiadny</translation>
    </message>
    <message>
        <source>Gruß des Wählgeräts: „%1“</source>
        <translation>Pozdrav vytáčača: „%1“</translation>
    </message>
    <message>
        <source>Probleme:</source>
        <translation>Problémy:</translation>
    </message>
    <message>
        <source>Abhilfe: %1</source>
        <translation>Náprava: %1</translation>
    </message>
    <message>
        <source>Ergebnis: Das Wählgerät ist erreichbar.</source>
        <translation>Výsledok: Vytáčač je dostupný.</translation>
    </message>
    <message>
        <source>Ergebnis: Das Wählgerät ist nicht erreichbar.</source>
        <translation>Výsledok: Vytáčač nie je dostupný.</translation>
    </message>
    <message>
        <source>%1 ist kein serielles Gerät: dort kann kein Wählgerät antworten.</source>
        <translation>%1 nie je sériové zariadenie: nemôže tam odpovedať žiadny vytáčač.</translation>
    </message>
    <message>
        <source>Den Anschluss des Wählgeräts angeben (etwa /dev/ttyUSB0 oder seinen Namen unter /dev/serial/by-id), oder ohne --port suchen lassen.</source>
        <translation>Zadajte port vytáčača (napríklad /dev/ttyUSB0 alebo jeho názov v /dev/serial/by-id) alebo nechajte hľadať bez --port.</translation>
    </message>
    <message>
        <source>Keine der Prüfungen zeigt, warum das Wählgerät nicht erreichbar ist.</source>
        <translation>Žiadna z kontrol neukazuje, prečo vytáčač nie je dosiahnuteľný.</translation>
    </message>
    <message>
        <source>Das USB-Kabel abziehen und wieder anstecken, dann erneut prüfen. Hilft das nicht, diesen Bericht an den Kundendienst geben.</source>
        <translation>Odpojte kábel USB a znova ho zapojte, potom skontrolujte znova. Ak to nepomôže, odovzdajte túto správu zákazníckemu servisu.</translation>
    </message>
    <message>
        <source>das emulierte Wählgerät im Programm, ohne USB</source>
        <translation>emulovaný vytáčač v programe, bez USB</translation>
    </message>
</context>
<context>
    <name>Differences</name>
    <message>
        <source>ausgewählt</source>
        <translation>vybrané</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>nevybrané</translation>
    </message>
    <message>
        <source>%1: %2 | %3 (ab Zeichen %4)</source>
        <translation>%1: %2 | %3 (od znaku %4)</translation>
    </message>
</context>
<context>
    <name>Emulated unit</name>
    <message>
        <source>Speicherdatei nicht lesbar: %1</source>
        <translation>Súbor pamäte sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>Speicherdatei hat nicht genau 4096 Bytes: %1</source>
        <translation>Súbor pamäte nemá presne 4096 bajtov: %1</translation>
    </message>
    <message>
        <source>Speicherdatei nicht schreibbar: %1</source>
        <translation>Do súboru pamäte sa nedá zapisovať: %1</translation>
    </message>
    <message>
        <source>Pseudo-Terminal: %1: %2</source>
        <translation>Pseudoterminál: %1: %2</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Tel. Nr. für SMS-Versand</source>
        <translation>Tel. č. pre odosielanie SMS</translation>
    </message>
    <message>
        <source>Tel. Nr. für Status-SMS </source>
        <translation>Tel. č. pre stavové SMS </translation>
    </message>
    <message>
        <source>Text Nachricht mit Status-Meldungen an folgende Nummern</source>
        <translation>Textová správa s hláseniami o stave na tieto čísla</translation>
    </message>
    <message>
        <source>SMS für Ausgang Fernsteuerung</source>
        <translation>SMS pre diaľkové ovládanie výstupov</translation>
    </message>
    <message>
        <source>Telefon Nummern für Ausgang Fernsteuerung</source>
        <translation>Telefónne čísla pre diaľkové ovládanie výstupov</translation>
    </message>
    <message>
        <source>{n}. Eingang</source>
        <translation>{n}. vstup</translation>
    </message>
    <message>
        <source>{n}.Ausgang</source>
        <translation>{n}. výstup</translation>
    </message>
    <message>
        <source>SMS für {n}.Ausgang Fernsteuerung</source>
        <translation>SMS pre diaľkové ovládanie {n}. výstupu</translation>
    </message>
    <message>
        <source>{n}.Ausgang - Empfang</source>
        <translation>{n}. výstup - príjem</translation>
    </message>
    <message>
        <source>Telefon Nummern für {n}.Ausgang Empfang-Fernsteuerung</source>
        <translation>Telefónne čísla, ktoré ovládajú {n}. výstup prezvonením</translation>
    </message>
    <message>
        <source>{n}.Ausgang - SMS</source>
        <translation>{n}. výstup - SMS</translation>
    </message>
    <message>
        <source>Telefon Nummern für {n}.Ausgang SMS-Fernsteuerung</source>
        <translation>Telefónne čísla, ktoré ovládajú {n}. výstup cez SMS</translation>
    </message>
    <message>
        <source>{k}.Nummer</source>
        <translation>{k}. číslo</translation>
    </message>
    <message>
        <source>Telefon Nummer an welche Info bei Statusänderung der Eingänge versendet wird</source>
        <translation>Telefónne číslo, ktorému sa pošle správa pri zmene stavu vstupov</translation>
    </message>
    <message>
        <source>Text SMS
bei Eingang
Auslösen</source>
        <translation>Text SMS
pri aktivácii
vstupu</translation>
    </message>
    <message>
        <source>Text Nachricht, welche bei einer Zustandsänderung gesendet wird</source>
        <translation>Textová správa, ktorá sa pošle pri zmene stavu</translation>
    </message>
    <message>
        <source>Text SMS
bei Eingang
Rücksetzen</source>
        <translation>Text SMS
pri deaktivácii
vstupu</translation>
    </message>
    <message>
        <source>Text SMS
- einschalten</source>
        <translation>Text SMS
- zapnúť</translation>
    </message>
    <message>
        <source>Text SMS für {n}.Ausgang einschalten</source>
        <translation>Text SMS, ktorý zapne {n}. výstup</translation>
    </message>
    <message>
        <source>Text SMS
- auschalten</source>
        <translation>Text SMS
- vypnúť</translation>
    </message>
    <message>
        <source>Text SMS für {n}.Ausgang auschalten</source>
        <translation>Text SMS, ktorý vypne {n}. výstup</translation>
    </message>
    <message>
        <source>DTMF-Code einschalten</source>
        <translation>DTMF kód na zapnutie</translation>
    </message>
    <message>
        <source>DTMF-Code auschalten</source>
        <translation>DTMF kód na vypnutie</translation>
    </message>
    <message>
        <source>{k}.Num.</source>
        <translation>{k}. č.</translation>
    </message>
    <message>
        <source>Tel. Nr. für Sprachnachrichten</source>
        <translation>Tel. č. pre hlasové správy</translation>
    </message>
    <message>
        <source>Telefon Nummern welche zum Empfang der Sprachnachrichten berechtigt sind</source>
        <translation>Telefónne čísla oprávnené prijímať hlasové správy</translation>
    </message>
    <message>
        <source>Senden Alle:</source>
        <translation>Posielať každých:</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>In welchen Abständen (in Tagen) wird die Status-SMS versendet</source>
        <translation>V akých intervaloch (v dňoch) sa posiela stavová SMS</translation>
    </message>
    <message>
        <source>Zeitpunkt:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>00:Uhr</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>Zeit, wann eine autom. Status-SMS versendet wird</source>
        <translation>Čas, kedy sa pošle automatická stavová SMS</translation>
    </message>
    <message>
        <source>Einschaltdauer (sek.)</source>
        <translation>Doba zopnutia (s)</translation>
    </message>
    <message>
        <source>Einschaltdauer {n}. Ausgang</source>
        <translation>Doba zopnutia {n}. výstupu</translation>
    </message>
    <message>
        <source>Verzögerung (sek.)</source>
        <translation>Oneskorenie (s)</translation>
    </message>
    <message>
        <source>Mindestdauer des Trigger-Impuls aktiviert den Eintrag in Sekunden</source>
        <translation>Najkratšia dĺžka spúšťacieho impulzu v sekundách, ktorá aktivuje vstup</translation>
    </message>
    <message>
        <source>Kredit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Art der Eingang</source>
        <translation>Typ vstupu</translation>
    </message>
    <message>
        <source>5 Nummer</source>
        <translation>5. číslo</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Kein Ordner für den Verlauf bekannt (HOME ist nicht gesetzt)</source>
        <translation>Nie je známy žiadny priečinok pre históriu (HOME nie je nastavené)</translation>
    </message>
    <message>
        <source>Der Ordner für den Verlauf kann nicht angelegt werden: %1</source>
        <translation>Priečinok pre históriu sa nedá vytvoriť: %1</translation>
    </message>
    <message>
        <source>Der Ordner des Geräts im Verlauf ist ein symbolischer Verweis, dem der Verlauf nicht folgt: %1</source>
        <translation>Priečinok zariadenia v histórii je symbolický odkaz, ktorý história nenasleduje: %1</translation>
    </message>
    <message>
        <source>Der Verlauf kann nicht weiterzählen: %1 trägt schon die höchste Nummer.</source>
        <translation>História nemôže číslovať ďalej: %1 už má najvyššie číslo.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>enthält keine Ziffern</source>
        <translation>neobsahuje žiadne číslice</translation>
    </message>
    <message>
        <source>enthält das Zeichen „%1“, das in keiner Telefonnummer steht</source>
        <translation>obsahuje znak „%1“, ktorý v telefónnom čísle nemôže byť</translation>
    </message>
    <message>
        <source>ist mit %1 Zeichen zu lang, ein Eintrag fasst %2</source>
        <translation>je príliš dlhý (%1 znakov), položka pojme %2</translation>
    </message>
    <message>
        <source>steht schon in Eintrag %1</source>
        <translation>už je v položke %1</translation>
    </message>
    <message>
        <source>steht schon in Zeile %1</source>
        <translation>už je na riadku %1</translation>
    </message>
    <message>
        <source>Zeile %1 kann nicht gelesen werden: ein Anführungszeichen wird nicht geschlossen</source>
        <translation>Riadok %1 sa nedá prečítať: úvodzovky nie sú uzavreté</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ in Eintrag %3</source>
        <translation>Riadok %1 „%2“ v položke %3</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ als „%3“ in Eintrag %4</source>
        <translation>Riadok %1 „%2“ ako „%3“ v položke %4</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ %3</source>
        <translation>Riadok %1 „%2“ %3</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ hat keinen Platz mehr, die Liste fasst %3 Nummern</source>
        <translation>Riadok %1 „%2“ sa už nezmestí, zoznam pojme %3 čísel</translation>
    </message>
</context>
<context>
    <name>Recent files</name>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</source>
        <translation>Súbor „%1“ už neexistuje. Odstráni sa zo zoznamu naposledy otvorených súborov.</translation>
    </message>
    <message>
        <source>„%1“ ist jetzt ein Ordner und keine Konfigurationsdatei.</source>
        <translation>„%1“ je teraz priečinok, a nie konfiguračný súbor.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden (keine Berechtigung oder kein gewöhnliches File).</source>
        <translation>Súbor „%1“ sa nedá prečítať (chýba oprávnenie alebo to nie je obyčajný súbor).</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>kein Ordner für die Wiederherstellungsdatei</source>
        <translation>žiadny priečinok pre súbor obnovy</translation>
    </message>
    <message>
        <source>Die Konfiguration vom %1 %2 wurde nicht gespeichert. Wiederherstellen?</source>
        <translation>Konfigurácia z %1 %2 nebola uložená. Obnoviť?</translation>
    </message>
</context>
<context>
    <name>Settings files</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Do súboru %1 sa nedá zapisovať</translation>
    </message>
    <message>
        <source>Die Datei %1 beginnt mit einer UTF-8-Kennung; der erste Abschnitt wird übergangen.</source>
        <translation>Súbor %1 začína značkou UTF-8; prvá sekcia sa preskočí.</translation>
    </message>
    <message>
        <source>its symbolic links form a loop</source>
        <translation>jeho symbolické odkazy tvoria slučku</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>označuje priečinok</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, too large for a settings file</source>
        <translation>je väčší ako %1 bajtov, príliš veľký na súbor nastavení</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>nie je to obyčajný súbor</translation>
    </message>
    <message>
        <source>it cannot be read and written</source>
        <translation>nedá sa čítať a zapisovať</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>jeho priečinok neexistuje</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>do jeho priečinka sa nedá zapisovať</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Konfiguration des Wählgeräts</source>
        <translation>Konfigurácia vytáčača</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Wählgerät</source>
        <translation>Vytáčač</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sende Daten</source>
        <translation>Odosielam údaje</translation>
    </message>
    <message>
        <source>Laden Daten</source>
        <translation>Čítam údaje</translation>
    </message>
    <message>
        <source>Enwarte ich Antwort...</source>
        <translation>Čakám na odpoveď...</translation>
    </message>
    <message>
        <source>Sende Daten.Bitte warten...</source>
        <translation>Odosielam údaje. Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Laden Daten.Bitte warten...</source>
        <translation>Čítam údaje. Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Falsche USB-Gerät !</source>
        <translation>Nesprávne USB zariadenie!</translation>
    </message>
    <message>
        <source>Die Konfiguration kann nicht gesendet werden:</source>
        <translation>Konfiguráciu nie je možné odoslať:</translation>
    </message>
    <message>
        <source>Das Wählgerät hat die Konfiguration nicht vollständig gesendet. Die Konfiguration wurde nicht gelesen!</source>
        <translation>Vytáčač neodoslal celú konfiguráciu. Konfigurácia nebola prečítaná!</translation>
    </message>
    <message>
        <source>Die Konfiguration wurde nicht vollständig gesendet!</source>
        <translation>Konfigurácia nebola odoslaná celá!</translation>
    </message>
    <message>
        <source>Die Konfiguration wurde nicht gelesen!</source>
        <translation>Konfigurácia nebola prečítaná!</translation>
    </message>
    <message>
        <source>Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht vollständig gesendet!</source>
        <translation>Vytáčač neodpovedá. Konfigurácia nebola odoslaná celá!</translation>
    </message>
    <message>
        <source>Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht gelesen!</source>
        <translation>Vytáčač neodpovedá. Konfigurácia nebola prečítaná!</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>%1 (in der Datei: %2): %3</source>
        <translation>%1 (v súbore: %2): %3</translation>
    </message>
    <message>
        <source>Es ist keine Zahl eingetragen.</source>
        <translation>Nie je zadané žiadne číslo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl.</source>
        <translation>&quot;%1&quot; nie je celé číslo.</translation>
    </message>
    <message>
        <source>Der Wert %1 liegt nicht zwischen %2 und %3.</source>
        <translation>Hodnota %1 nie je medzi %2 a %3.</translation>
    </message>
    <message>
        <source>Der Text ist %1 Zeichen lang, höchstens %2 sind möglich.</source>
        <translation>Text má %1 znakov, možných je najviac %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Telefonnummer: erlaubt sind nur Ziffern und +.</source>
        <translation>&quot;%1&quot; nie je telefónne číslo: povolené sú len číslice a +.</translation>
    </message>
</context>
<context>
    <name>rtwctl</name>
    <message>
        <source>speak LANG: de, en or sk (default: the system&apos;s language)</source>
        <translation>jazyk LANG: de, en alebo sk (predvolený: jazyk systému)</translation>
    </message>
    <message>
        <source>Usage: rtwctl COMMAND [OPTIONS] [OPERANDS]
       rtwctl COMMAND --help

</source>
        <translation>Použitie: rtwctl PRÍKAZ [VOĽBY] [OPERANDY]
          rtwctl PRÍKAZ --help

</translation>
    </message>
    <message>
        <source>The command-line companion of the programmer, for scripts: settings files (.pff),
the unit&apos;s memory image, Send and Read, and an emulated unit.

</source>
        <translation>Príkazový riadok programátora, pre skripty: súbory nastavení (.pff), obraz pamäte
vytáčača, odosielanie a čítanie a emulovaný vytáčač.

</translation>
    </message>
    <message>
        <source>Commands:
</source>
        <translation>Príkazy:
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Voľby:
</translation>
    </message>
    <message>
        <source>  -h, --help       show this help
      --version    show the version
      --lang LANG  %1

</source>
        <translation>  -h, --help       zobraziť tohto pomocníka
      --version    zobraziť verziu
      --lang LANG  %1

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 problems found, unit unreachable or transfer failed,
2 bad usage or a file that cannot be read or written.
</source>
        <translation>Návratový kód: 0 hotovo, 1 nájdené problémy, vytáčač nedostupný alebo prenos zlyhal,
2 nesprávne použitie alebo súbor, ktorý sa nedá čítať alebo zapísať.
</translation>
    </message>
    <message>
        <source>Usage: rtwctl %1</source>
        <translation>Použitie: rtwctl %1</translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation>

Voľby:
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>zobraziť tohto pomocníka</translation>
    </message>
    <message>
        <source>Try &apos;rtwctl --help&apos;.</source>
        <translation>Skúste &apos;rtwctl --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznáma voľba &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>voľba &apos;%1&apos; nepripúšťa hodnotu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs %2</source>
        <translation>voľba &apos;%1&apos; potrebuje %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>chýba %1</translation>
    </message>
    <message>
        <source>unexpected operand &apos;%1&apos;</source>
        <translation>nečakaný operand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;rtwctl %1 --help&apos;.</source>
        <translation>Skúste &apos;rtwctl %1 --help&apos;.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; --lang nimmt de, en oder sk.</source>
        <translation>Jazyk „%1“ neexistuje; --lang berie de, en alebo sk.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie je zadaný žiadny príkaz</translation>
    </message>
    <message>
        <source>help takes one command name</source>
        <translation>help potrebuje názov jedného príkazu</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>neznámy príkaz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check that FILE can be sent to the unit</source>
        <translation>skontrolovať, či sa FILE dá odoslať do vytáčača</translation>
    </message>
    <message>
        <source>Opens FILE as the window&apos;s Open does and checks it as Send will. Prints each problem
on a line of its own, naming the field as the window shows it. Exit status 0 when
there is none, 1 otherwise.</source>
        <translation>Otvorí FILE ako Otvoriť v okne a skontroluje ho ako pri odosielaní. Každý problém
vypíše na samostatný riadok a pole pomenuje tak, ako ho ukazuje okno. Návratový kód 0,
ak žiadny nie je, inak 1.</translation>
    </message>
    <message>
        <source>compare FILE with the unit, or two files, not both</source>
        <translation>porovnajte FILE s vytáčačom alebo dva súbory, nie oboje</translation>
    </message>
    <message>
        <source>give two files, or one and --port or --simulate</source>
        <translation>zadajte dva súbory alebo jeden a --port alebo --simulate</translation>
    </message>
    <message>
        <source>compare two settings files, or a file with the unit</source>
        <translation>porovnať dva súbory nastavení alebo súbor s vytáčačom</translation>
    </message>
    <message>
        <source>Opens both files as the window&apos;s Open does and prints one line for each field whose
value differs, in the window&apos;s order: the field named as the window shows it (group /
page / label), then its value in A and in B. Lists compare entry by entry; for an SMS
text the first differing character is named. With --port or --simulate instead of B,
A is compared with what the unit holds: the unit is read as the window&apos;s Read does
(and kept in the unit&apos;s history), nothing is written into it.
Exit status 0 when they are equal, 1 when they differ, 2 for bad usage, a file that
cannot be read, or a unit that cannot be read.</source>
        <translation>Otvorí oba súbory ako Otvoriť v okne a pre každé pole s inou hodnotou vypíše jeden
riadok, v poradí okna: pole pomenované tak, ako ho ukazuje okno (skupina / strana /
popis), potom jeho hodnotu v A a v B. Zoznamy sa porovnávajú položka po položke; pri
texte SMS sa uvedie prvý odlišný znak. S --port alebo --simulate namiesto B sa A
porovná s tým, čo má vytáčač: vytáčač sa prečíta ako pri čítaní v okne (a uloží sa do
jeho histórie), nič sa doň nezapíše.
Návratový kód 0, ak sú rovnaké, 1, ak sa líšia, 2 pri nesprávnom použití, súbore,
ktorý sa nedá prečítať, alebo vytáčači, ktorý sa nedá prečítať.</translation>
    </message>
    <message>
        <source>look at this COM port only (COM3 or \\.\COM12)</source>
        <translation>pozrieť sa len na tento port COM (COM3 alebo \\.\COM12)</translation>
    </message>
    <message>
        <source>look at this serial device only (a ttyUSB or a pseudo-terminal)</source>
        <translation>pozrieť sa len na toto sériové zariadenie (ttyUSB alebo pseudoterminál)</translation>
    </message>
    <message>
        <source>also open the unit as Send does and wait for its greeting (resets it)</source>
        <translation>otvoriť aj vytáčač ako pri odosielaní a čakať na jeho pozdrav (resetuje ho)</translation>
    </message>
    <message>
        <source>print one JSON object instead of the report</source>
        <translation>vypísať namiesto správy jeden objekt JSON</translation>
    </message>
    <message>
        <source>--port needs the path of a serial device</source>
        <translation>--port potrebuje cestu k sériovému zariadeniu</translation>
    </message>
    <message>
        <source>--port takes a COM port on Windows (COM3 or \\.\COM12), not &apos;%1&apos;</source>
        <translation>--port vo Windows berie port COM (COM3 alebo \\.\COM12), nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>say why the unit cannot be reached, and what to do</source>
        <translation>povedať, prečo je vytáčač nedostupný a čo robiť</translation>
    </message>
    <message>
        <source>Looks for the unit&apos;s USB serial chip through every way the programmer reaches it
(the chip maker&apos;s library, libftdi1, the kernel driver&apos;s serial devices; the COM
ports on Windows) and reports each FTDI device found and each problem, with a German
sentence and its remedy. Nothing is opened for writing and nothing is reset, unless
--probe is given: it opens the unit as Send does, which resets it, and waits for its
greeting. --json prints one object: {&quot;reachable&quot;, &quot;devices&quot;: [{&quot;backend&quot;, &quot;vid&quot;,
&quot;pid&quot;, &quot;description&quot;, &quot;serial&quot;, &quot;family&quot;, &quot;node&quot;, &quot;driver&quot;, &quot;latency_ms&quot;,
&quot;access&quot;}], &quot;problems&quot;: [{&quot;code&quot;, &quot;device&quot;, &quot;text&quot;, &quot;remedy&quot;}], &quot;greeting&quot;}.
Exit status 0 when the unit can be reached (with --probe: when it greeted), 1 when
not, 2 for bad usage.</source>
        <translation>Hľadá sériový USB čip vytáčača všetkými cestami, ktorými ho programátor dosiahne
(knižnica výrobcu čipu, libftdi1, sériové zariadenia ovládača jadra; vo Windows porty
COM), a vypíše každé nájdené zariadenie FTDI a každý problém s vetou a nápravou (v
JSON po nemecky). Nič sa neotvára na zápis a nič sa neresetuje, iba ak je zadané
--probe: vytáčač sa otvorí ako pri odosielaní, čím sa resetuje, a čaká sa na jeho
pozdrav. --json vypíše jeden objekt: {&quot;reachable&quot;, &quot;devices&quot;: [{&quot;backend&quot;, &quot;vid&quot;,
&quot;pid&quot;, &quot;description&quot;, &quot;serial&quot;, &quot;family&quot;, &quot;node&quot;, &quot;driver&quot;, &quot;latency_ms&quot;,
&quot;access&quot;}], &quot;problems&quot;: [{&quot;code&quot;, &quot;device&quot;, &quot;text&quot;, &quot;remedy&quot;}], &quot;greeting&quot;}.
Návratový kód 0, ak je vytáčač dostupný (s --probe: ak pozdravil), 1, ak nie, 2 pri
nesprávnom použití.</translation>
    </message>
    <message>
        <source>write the unit&apos;s newest entry into FILE</source>
        <translation>zapísať najnovší záznam vytáčača do FILE</translation>
    </message>
    <message>
        <source>no unit has a history in %1 yet</source>
        <translation>v %1 zatiaľ nemá históriu žiadny vytáčač</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>záznamy: %1</translation>
    </message>
    <message>
        <source>%1 entry, newest %2 %3</source>
        <translation>%1 záznam, najnovší %2 %3</translation>
    </message>
    <message>
        <source>%1 entries, newest %2 %3</source>
        <translation>záznamy: %1, najnovší %2 %3</translation>
    </message>
    <message>
        <source>no folder for the history: HOME is not set</source>
        <translation>žiadny priečinok pre históriu: HOME nie je nastavené</translation>
    </message>
    <message>
        <source>--last needs UNIT and the FILE to write</source>
        <translation>--last potrebuje UNIT a FILE na zápis</translation>
    </message>
    <message>
        <source>no history of a unit &apos;%1&apos; in %2</source>
        <translation>v %2 nie je história vytáčača &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the history of %1 holds no entry</source>
        <translation>história %1 nemá žiadny záznam</translation>
    </message>
    <message>
        <source>der neueste Eintrag</source>
        <translation>najnovší záznam</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 sa nedá prečítať</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>do %1 sa nedá zapisovať</translation>
    </message>
    <message>
        <source>list the units&apos; history, or fetch a unit&apos;s newest entry</source>
        <translation>vypísať históriu vytáčačov alebo vybrať najnovší záznam</translation>
    </message>
    <message>
        <source>Every successful Read and Send, of rtwctl and of the window, keeps the configuration
as a settings file in the unit&apos;s history, a folder per unit under
$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); a unit is known by
its USB chip&apos;s serial number, or by its serial device where the chip tells none. Each
unit keeps its newest 100 entries.
Without operands, lists the units with the number of entries and the newest one.
With UNIT, lists that unit&apos;s entries, oldest first: time, read or send, and the file.
With --last UNIT FILE, writes the unit&apos;s newest entry into FILE, as it is.
Exit status 0 done, 1 when there is no such unit or entry, 2 for bad usage or a FILE
that cannot be written.</source>
        <translation>Každé úspešné čítanie a odoslanie, z rtwctl aj z okna, uloží konfiguráciu ako súbor
nastavení do histórie vytáčača, jeden priečinok na vytáčač v
$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); vytáčač sa rozpozná
podľa sériového čísla USB čipu alebo podľa sériového zariadenia, ak čip žiadne neuvádza.
Každý vytáčač si ponechá 100 najnovších záznamov.
Bez operandov vypíše vytáčače s počtom záznamov a najnovším záznamom.
S UNIT vypíše záznamy tohto vytáčača od najstaršieho: čas, read alebo send a súbor.
S --last UNIT FILE zapíše najnovší záznam vytáčača do FILE tak, ako je.
Návratový kód 0 hotovo, 1, ak taký vytáčač alebo záznam neexistuje, 2 pri nesprávnom
použití alebo FILE, do ktorého sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>print the memory image FILE gives the unit</source>
        <translation>vypísať obraz pamäte, ktorý FILE dá vytáčaču</translation>
    </message>
    <message>
        <source>Opens FILE as the window&apos;s Open does and prints the 254 blocks Send writes into the
unit, in Send order, one line each: the address as four hex digits, &quot;: &quot;, then the
16 bytes in hex. A configuration that cannot be sent prints its problems on the
error output instead, with exit status 1. The clock block is not printed.</source>
        <translation>Otvorí FILE ako Otvoriť v okne a vypíše 254 blokov, ktoré odoslanie zapíše do
vytáčača, v poradí odosielania, každý na jeden riadok: adresa ako štyri šestnástkové
číslice, &quot;: &quot;, potom 16 bajtov šestnástkovo. Konfigurácia, ktorá sa nedá odoslať,
namiesto toho vypíše svoje problémy na chybový výstup s návratovým kódom 1. Blok
hodín sa nevypisuje.</translation>
    </message>
    <message>
        <source>write the default configuration into FILE</source>
        <translation>zapísať predvolenú konfiguráciu do FILE</translation>
    </message>
    <message>
        <source>Writes the default configuration (every field as Clear leaves it) into FILE, as the
window&apos;s Save does right after Clear. An existing FILE keeps its other sections,
keys and comments; the file is replaced whole or not at all. Exit status 0 when it
is written, 2 for bad usage or when FILE cannot be written.</source>
        <translation>Zapíše predvolenú konfiguráciu (každé pole tak, ako ho nechá Vymazať) do FILE, ako to
urobí Uložiť v okne hneď po Vymazať. Existujúci FILE si ponechá ostatné sekcie, kľúče
a komentáre; súbor sa nahradí celý alebo vôbec. Návratový kód 0, ak je zapísaný, 2 pri
nesprávnom použití alebo ak sa do FILE nedá zapisovať.</translation>
    </message>
    <message>
        <source>import: take the numbers from column N (from 1)</source>
        <translation>import: vziať čísla zo stĺpca N (od 1)</translation>
    </message>
    <message>
        <source>import: add after the list&apos;s last number instead of replacing it</source>
        <translation>import: pridať za posledné číslo zoznamu namiesto jeho nahradenia</translation>
    </message>
    <message>
        <source>import needs the CSV file to read</source>
        <translation>import potrebuje súbor CSV na čítanie</translation>
    </message>
    <message>
        <source>--column needs a column number from 1</source>
        <translation>--column potrebuje číslo stĺpca od 1</translation>
    </message>
    <message>
        <source>%1 is too large: a CSV file may hold at most %2 bytes</source>
        <translation>%1 je príliš veľký: súbor CSV môže mať najviac %2 bajtov</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 neexistuje</translation>
    </message>
    <message>
        <source>%1 has no column %2</source>
        <translation>%1 nemá stĺpec %2</translation>
    </message>
    <message>
        <source>%1 (%2), Spalte %3 von %4 (die Spalte mit den meisten Telefonnummern):</source>
        <translation>%1 (%2), stĺpec %3 z %4 (stĺpec s najviac telefónnymi číslami):</translation>
    </message>
    <message>
        <source>%1 (%2), Spalte %3 von %4:</source>
        <translation>%1 (%2), stĺpec %3 z %4:</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“ ist die Kopfzeile</source>
        <translation>Riadok %1 „%2“ je hlavička</translation>
    </message>
    <message>
        <source>Übernommen: %1 (davon %2 umgeschrieben), nicht übernommen: %3, doppelt: %4, ohne Platz: %5.</source>
        <translation>Prevzaté: %1 (z toho prepísané: %2), neprevzaté: %3, duplicitné: %4, bez miesta: %5.</translation>
    </message>
    <message>
        <source>Übernommen: %1 (davon %2 umgeschrieben), nicht übernommen: %3, doppelt: %4, ohne Platz: %5, nicht lesbar: %6.</source>
        <translation>Prevzaté: %1 (z toho prepísané: %2), neprevzaté: %3, duplicitné: %4, bez miesta: %5, nečitateľné: %6.</translation>
    </message>
    <message>
        <source>%1 bleibt, wie sie war: keine Nummer wurde übernommen.</source>
        <translation>%1 zostáva, ako bol: neprevzalo sa žiadne číslo.</translation>
    </message>
    <message>
        <source>Die Liste steht jetzt in %1 (%2 von %3 Einträgen belegt).</source>
        <translation>Zoznam je teraz v %1 (obsadené položky: %2 z %3).</translation>
    </message>
    <message>
        <source>the first operand is export or import, not &apos;%1&apos;</source>
        <translation>prvý operand je export alebo import, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no list &apos;%1&apos;; rtwctl numbers --help names them</source>
        <translation>zoznam &apos;%1&apos; neexistuje; rtwctl numbers --help ich vymenúva</translation>
    </message>
    <message>
        <source>%1 wird gerade von einem anderen Programm geschrieben; nichts wurde verändert.</source>
        <translation>Do %1 práve zapisuje iný program; nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>export a phone list as CSV, or import one from CSV</source>
        <translation>exportovať zoznam čísel do CSV alebo ho importovať z CSV</translation>
    </message>
    <message>
        <source>export writes the numbers of LIST in FILE.pff as CSV (a header line &quot;Nummer&quot;, then one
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
  POO2     editPOO2_      8 numbers that switch output 2 by SMS</source>
        <translation>export zapíše čísla zoznamu LIST vo FILE.pff ako CSV (riadok hlavičky &quot;Nummer&quot;, potom
jedno číslo na riadok) do súboru CSV alebo bez neho na štandardný výstup.
import vloží čísla zo súboru CSV do zoznamu LIST a uloží FILE.pff. CSV môže zapísať
tabuľkový procesor alebo adresár: čiarka, bodkočiarka alebo tabulátor medzi bunkami,
bunky v úvodzovkách, riadok hlavičky alebo žiadny, UTF-8 so značkou alebo bez nej,
UTF-16 alebo kódová stránka 1252.
Vezme sa prvý stĺpec, ktorý obsahuje telefónne čísla, alebo stĺpec zadaný cez --column.
Medzery, &apos;/&apos;, &apos;-&apos;, &apos;.&apos; a zátvorky sa vypustia a v čísle, ktoré začína + alebo 00,
aj &quot;(0)&quot; (&quot;+49 (0) 30&quot;); úvodné + alebo 00 zostane. Riadok, ktorý potom nie je
telefónnym číslom s najviac 14 číslicami a &apos;+&apos;, sa odmietne, číslo, ktoré už je v
zozname, sa vypustí a čo sa do zoznamu nezmestí, sa vynechá. Zoznam sa nahradí od
prvej položky (--append: pokračuje sa). Správa uvedie každý riadok, ktorý bol zmenený,
odmietnutý, vypustený alebo vynechaný. FILE.pff sa uloží, len ak sa prevzalo aspoň
jedno číslo.
Návratový kód 0, ak sa prevzal každý riadok (duplicity vypustené), 1, ak bol riadok
odmietnutý alebo vynechaný, 2 pri nesprávnom použití alebo súbore, ktorý sa nedá
čítať alebo zapísať.

LIST, podľa krátkeho názvu alebo kľúča v súbore nastavení:
  TCV1     editTCV1_      8 čísel, ktorým príde SMS pri zmene stavu vstupu 1
  TCV2     editTCV2_      8 čísel, ktorým príde SMS pri zmene stavu vstupu 2
  PZS1     editPZS1_      8 čísel pre hlasové správy vstupu 1
  PZS2     editPZS2_      8 čísel pre hlasové správy vstupu 2
  TCZSSMS  editTCZSSMS_   8 čísel pre stavovú SMS
  POV1     editPOV1_     64 čísel, ktoré ovládajú výstup 1 prezvonením (príjem)
  POV2     editPOV2_     64 čísel, ktoré ovládajú výstup 2 prezvonením (príjem)
  POO1     editPOO1_      8 čísel, ktoré ovládajú výstup 1 cez SMS
  POO2     editPOO2_      8 čísel, ktoré ovládajú výstup 2 cez SMS</translation>
    </message>
    <message>
        <source>read the unit&apos;s configuration into FILE</source>
        <translation>prečítať konfiguráciu vytáčača do FILE</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s configuration as the window&apos;s Read does, starting from the
defaults, and saves it into FILE as the window&apos;s Save does. FILE is written only
when the whole memory arrived; a FILE that could not be written is refused before
the unit is asked. The configuration is kept in the unit&apos;s history too (see rtwctl
history). --timeout bounds the wait for the unit; SIGTERM and SIGHUP end the Read
cleanly, and FILE is then not written. Exit status 0 on success, 1 when the unit
could not be reached, the transfer failed or was ended, 2 for bad usage or when
FILE cannot be written.</source>
        <translation>Prečíta konfiguráciu vytáčača ako Čítať v okne, počnúc predvolenými hodnotami, a uloží
ju do FILE ako Uložiť v okne. FILE sa zapíše, len ak prišla celá pamäť; FILE, do
ktorého by sa nedalo zapísať, sa odmietne skôr, ako sa vytáčača niečo spýta.
Konfigurácia sa uloží aj do histórie vytáčača (pozri rtwctl history). --timeout
obmedzí čakanie na vytáčač; SIGTERM a SIGHUP ukončia čítanie čisto a FILE sa potom
nezapíše. Návratový kód 0 pri úspechu, 1, ak vytáčač nebol dostupný, prenos zlyhal
alebo bol ukončený, 2 pri nesprávnom použití alebo ak sa do FILE nedá zapisovať.</translation>
    </message>
    <message>
        <source>first read the unit into FILE (and its history); no Send if that fails</source>
        <translation>najprv prečítať vytáčač do FILE (a jeho histórie); ak to zlyhá, neodosielať</translation>
    </message>
    <message>
        <source>--backup needs a file name</source>
        <translation>--backup potrebuje názov súboru</translation>
    </message>
    <message>
        <source>%1: %2; nothing was sent</source>
        <translation>%1: %2; nič sa neodoslalo</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; nič sa neodoslalo</translation>
    </message>
    <message>
        <source>send the configuration in FILE to the unit</source>
        <translation>odoslať konfiguráciu z FILE do vytáčača</translation>
    </message>
    <message>
        <source>Opens FILE as the window&apos;s Open does and sends it to the unit as the window&apos;s Send
does: the greeting, the handshake, all 254 blocks and the clock. The dialog&apos;s texts
and gauge show as a progress line on a terminal; Ctrl+C cancels while the unit is
awaited, and --timeout bounds that wait. SIGTERM and SIGHUP end the Send cleanly at
any point (after the block under way once blocks move). What was sent is kept in
the unit&apos;s history (see rtwctl history). With --backup the unit is read first and
what it held is saved into that file and the history; the Send starts only when
that worked. Exit status 0 when the unit took the whole configuration, 1 when it
could not be reached, the transfer failed or was ended, 2 for bad usage, an
unreadable FILE or a backup file that cannot be written.</source>
        <translation>Otvorí FILE ako Otvoriť v okne a odošle ho do vytáčača ako Odoslať v okne: pozdrav,
nadviazanie spojenia, všetkých 254 blokov a hodiny. Texty a ukazovateľ dialógu sa na
terminále zobrazia ako riadok priebehu; Ctrl+C zruší čakanie na vytáčač a --timeout
ho obmedzí. SIGTERM a SIGHUP ukončia odosielanie čisto kedykoľvek (keď sa bloky už
prenášajú, po práve prenášanom bloku). Odoslaná konfigurácia sa uloží do histórie
vytáčača (pozri rtwctl history). S --backup sa vytáčač najprv prečíta a jeho obsah
sa uloží do toho súboru a do histórie; odosielanie začne, len ak sa to podarilo.
Návratový kód 0, ak vytáčač prevzal celú konfiguráciu, 1, ak nebol dostupný, prenos
zlyhal alebo bol ukončený, 2 pri nesprávnom použití, nečitateľnom FILE alebo súbore
zálohy, do ktorého sa nedá zapisovať.</translation>
    </message>
    <message>
        <source>print the DTMF codes instead of &quot;••••&quot;</source>
        <translation>vypísať kódy DTMF namiesto &quot;••••&quot;</translation>
    </message>
    <message>
        <source>write the configuration sheet of FILE.pff as HTML</source>
        <translation>zapísať konfiguračný hárok FILE.pff ako HTML</translation>
    </message>
    <message>
        <source>Opens FILE.pff as the window&apos;s Open does and writes its configuration sheet as an
HTML document (UTF-8) into OUT.html, replaced whole, or onto the standard output: the
file&apos;s name and the date, then every group of the window in its order with its
captions; phone lists with their filled entries only (entry numbers kept), SMS texts
whole, numbers with their units, the contact types. DTMF codes show as &quot;••••&quot; unless
--show-codes is given. The window prints the same sheet (Datei &gt; Drucken) and
`rtwprog --sheet OUT.pdf FILE.pff` makes a PDF of it. Exit status 2 when FILE.pff
cannot be read or OUT.html cannot be written.</source>
        <translation>Otvorí FILE.pff ako Otvoriť v okne a zapíše jeho konfiguračný hárok ako dokument HTML
(UTF-8) do OUT.html, nahradený celý, alebo na štandardný výstup: názov súboru a dátum,
potom každú skupinu okna v jej poradí s popismi; zoznamy telefónnych čísel len s
vyplnenými položkami (čísla položiek zostanú), texty SMS celé, čísla s jednotkami,
typy kontaktov. Kódy DTMF sa zobrazia ako &quot;••••&quot;, ak nie je zadané --show-codes. Okno
tlačí ten istý hárok (Súbor &gt; Tlačiť) a `rtwprog --sheet OUT.pdf FILE.pff` z neho
urobí PDF. Návratový kód 2, ak sa FILE.pff nedá prečítať alebo do OUT.html zapísať.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>pripojené</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>odpojené</translation>
    </message>
    <message>
        <source>send completed</source>
        <translation>odosielanie dokončené</translation>
    </message>
    <message>
        <source>read completed</source>
        <translation>čítanie dokončené</translation>
    </message>
    <message>
        <source>memory dumped</source>
        <translation>pamäť zapísaná</translation>
    </message>
    <message>
        <source>a client left the terminal in exclusive mode; only root can open it until rtwctl sim is restarted</source>
        <translation>klient nechal terminál vo výhradnom režime; kým sa rtwctl sim nespustí znova, môže ho otvoriť iba root</translation>
    </message>
    <message>
        <source>move every byte at once instead of at 9600 baud</source>
        <translation>prenášať každý bajt hneď namiesto rýchlosťou 9600 baudov</translation>
    </message>
    <message>
        <source>start with the 4096 bytes of memory in FILE (zeros otherwise)</source>
        <translation>začať so 4096 bajtmi pamäte z FILE (inak nuly)</translation>
    </message>
    <message>
        <source>write the 4096 bytes of memory into FILE now and after each transfer</source>
        <translation>zapísať 4096 bajtov pamäte do FILE teraz a po každom prenose</translation>
    </message>
    <message>
        <source>run an emulated unit on a pseudo-terminal</source>
        <translation>spustiť emulovaný vytáčač na pseudoterminále</translation>
    </message>
    <message>
        <source>Runs an emulated unit on a new pseudo-terminal and prints the terminal&apos;s path as the
first line. Each time a program opens the terminal the unit greets and serves one
connection, as a unit on its USB cable does, until rtwctl is interrupted (Ctrl+C or
SIGTERM). Give the path to send and read with --port.</source>
        <translation>Spustí emulovaný vytáčač na novom pseudoterminále a ako prvý riadok vypíše cestu k
terminálu. Zakaždým, keď program terminál otvorí, vytáčač pozdraví a obslúži jedno
spojenie, ako vytáčač na svojom USB kábli, kým sa rtwctl nepreruší (Ctrl+C alebo
SIGTERM). Cestu zadajte pri odosielaní a čítaní cez --port.</translation>
    </message>
    <message>
        <source>note: not kept in the unit&apos;s history: %1</source>
        <translation>poznámka: neuložené do histórie vytáčača: %1</translation>
    </message>
    <message>
        <source>the standard output could not be written: %1</source>
        <translation>na štandardný výstup sa nedalo zapísať: %1</translation>
    </message>
    <message>
        <source>the standard output could not be written</source>
        <translation>na štandardný výstup sa nedalo zapísať</translation>
    </message>
    <message>
        <source>note: %1 does not exist; it opens as an empty file</source>
        <translation>poznámka: %1 neexistuje; otvorí sa ako prázdny súbor</translation>
    </message>
    <message>
        <source>note: %1 cannot be read; it opens as an empty file</source>
        <translation>poznámka: %1 sa nedá prečítať; otvorí sa ako prázdny súbor</translation>
    </message>
    <message>
        <source>note: %1 is larger than %2 bytes; only its beginning is read</source>
        <translation>poznámka: %1 je väčší ako %2 bajtov; prečíta sa len jeho začiatok</translation>
    </message>
    <message>
        <source>On Windows the unit is reached through the chip maker&apos;s library (FTD2XX.DLL) or
its COM port (--port COM3); libftdi1 and the pseudo-terminal of &apos;sim&apos; are not
available there, so there is no &apos;sim&apos; command.
</source>
        <translation>Vo Windows sa k vytáčaču pristupuje cez knižnicu výrobcu čipu (FTD2XX.DLL) alebo cez
jeho port COM (--port COM3); libftdi1 a pseudoterminál príkazu &apos;sim&apos; tam nie sú k
dispozícii, preto príkaz &apos;sim&apos; neexistuje.
</translation>
    </message>
    <message>
        <source>(Ctrl+C: cancel)</source>
        <translation>(Ctrl+C: zrušiť)</translation>
    </message>
    <message>
        <source>Ctrl+C ignored: the blocks are moving and a transfer cannot be stopped half-way; it ends by itself.</source>
        <translation>Ctrl+C ignorované: bloky sa prenášajú a prenos sa nedá zastaviť v polovici; skončí sám.</translation>
    </message>
    <message>
        <source>the unit&apos;s COM port (COM3 or \\.\COM12)</source>
        <translation>port COM vytáčača (COM3 alebo \\.\COM12)</translation>
    </message>
    <message>
        <source>the unit&apos;s serial device (a ttyUSB or a pseudo-terminal)</source>
        <translation>sériové zariadenie vytáčača (ttyUSB alebo pseudoterminál)</translation>
    </message>
    <message>
        <source>use an emulated unit inside rtwctl instead of a real one</source>
        <translation>použiť namiesto skutočného vytáčača emulovaný vytáčač v rtwctl</translation>
    </message>
    <message>
        <source>longest wait for the handshake (default: 30, none on a terminal; 0: none)</source>
        <translation>najdlhšie čakanie na nadviazanie spojenia (predvolené: 30, na termináli bez limitu; 0: bez limitu)</translation>
    </message>
    <message>
        <source>log every byte written and read, time-stamped, in hex into FILE (appended)</source>
        <translation>zapisovať každý zapísaný a prečítaný bajt s časom, šestnástkovo do FILE (pripája sa)</translation>
    </message>
    <message>
        <source>show no progress line</source>
        <translation>nezobrazovať riadok priebehu</translation>
    </message>
    <message>
        <source>stopped by closing the console</source>
        <translation>zastavené zatvorením konzoly</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>zastavené signálom %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>zastavené signálom</translation>
    </message>
    <message>
        <source>--port and --simulate cannot be used together</source>
        <translation>--port a --simulate sa nedajú použiť spolu</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace potrebuje názov súboru</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds, 0 or more</source>
        <translation>--timeout potrebuje počet sekúnd, 0 alebo viac</translation>
    </message>
    <message>
        <source>cannot write the trace file %1: %2</source>
        <translation>do súboru záznamu %1 sa nedá zapisovať: %2</translation>
    </message>
    <message>
        <source>the trace file %1 could not be written: %2</source>
        <translation>do súboru záznamu %1 sa nepodarilo zapísať: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušené</translation>
    </message>
    <message>
        <source>[OPTIONS]</source>
        <translation>[VOĽBY]</translation>
    </message>
</context>
</TS>
