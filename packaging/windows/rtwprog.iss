; A minimal installer description (Inno Setup 6) for the programmer on Windows. Build the
; window first and gather it with windeployqt into dist\ (see README.md), then compile
; this file with ISCC.exe. It installs rtwprog and rtwctl, adds a Start menu entry and
; opens .pff settings files with the programmer.

#define AppVersion "0.1.0"

[Setup]
AppId={{6E1B8A52-3C47-4F0B-9E2D-5A3F1C7B9D40}
AppName=RTW 53 Programmer
AppVersion={#AppVersion}
DefaultDirName={autopf}\rtwprog
DefaultGroupName=RTW 53 Programmer
OutputBaseFilename=rtwprog-{#AppVersion}-setup
ArchitecturesAllowed=x64
ArchitecturesInstallIn64BitMode=x64
ChangesAssociations=yes
SetupIconFile=rtwprog.ico
UninstallDisplayIcon={app}\rtwprog.exe

[Languages]
Name: "de"; MessagesFile: "compiler:Languages\German.isl"

[Files]
; rtwprog.exe with the Qt DLLs and plugins windeployqt put beside it, and rtwctl.exe.
Source: "dist\*"; DestDir: "{app}"; Flags: recursesubdirs ignoreversion

[Icons]
Name: "{group}\RTW 53 Programmer"; Filename: "{app}\rtwprog.exe"

[Registry]
; .pff files open in the programmer.
Root: HKA; Subkey: "Software\Classes\.pff"; ValueType: string; ValueName: ""; ValueData: "rtwprog.pff"; Flags: uninsdeletevalue
Root: HKA; Subkey: "Software\Classes\rtwprog.pff"; ValueType: string; ValueName: ""; ValueData: "Dialer RTW file"; Flags: uninsdeletekey
Root: HKA; Subkey: "Software\Classes\rtwprog.pff\DefaultIcon"; ValueType: string; ValueName: ""; ValueData: "{app}\rtwprog.exe,0"
Root: HKA; Subkey: "Software\Classes\rtwprog.pff\shell\open\command"; ValueType: string; ValueName: ""; ValueData: """{app}\rtwprog.exe"" ""%1"""
