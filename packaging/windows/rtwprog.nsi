; The Windows installer (NSIS 3, Debian's makensis), made by scripts/package-windows.sh:
;   makensis -DVERSION=0.1.0 -DSTAGE=<folder of the files> -DICON=rtwprog.ico -DOUTFILE=<setup.exe> rtwprog.nsi
; Per machine into Program Files for administrators, per user (%LOCALAPPDATA%\Programs)
; without those rights; /S installs and uninstalls silently. The uninstaller removes what
; was installed and leaves the user's settings files and the unit history
; (%LOCALAPPDATA%\rtwprog) alone.

; 64-bit like the programs, so Program Files and the registry are the 64-bit ones. Unicode
; also because only NSIS 3's Unicode stubs keep the installer's own DLL search safe: they
; restrict it to the system folder (SetDefaultDllDirectories) and load the system DLLs they
; need from there before anything else, so a DLL planted in the Downloads folder beside the
; installer never runs; plug-ins are unpacked into a fresh $PLUGINSDIR and loaded by path.
Unicode true
Target amd64-unicode
!if ${NSIS_CHAR_SIZE} < 2
  !error "The installer must be a Unicode one."
!endif
; 3.08 as Debian ships it (3.08-3+deb12u1, with the fix for CVE-2023-37378), or later.
!if ${NSIS_PACKEDVERSION} < 0x03008000
  !error "NSIS 3.08 or later is needed."
!endif
SetCompressor /SOLID lzma
; No file times in the installer: two builds of one source give the same bytes.
SetDateSave off
ManifestDPIAware true

!ifdef VERSION & STAGE & OUTFILE & ICON
!else
  !error "VERSION, STAGE, OUTFILE and ICON must be defined (-DVERSION=... on makensis' command line)"
!endif

!define PRODUCT "RTW 53 Programmer"
!define PUBLISHER "rtwprog"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\rtwprog"
!define PFF_CLASS "rtwprog.pff"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_INSTDIR "rtwprog"
!define MULTIUSER_USE_PROGRAMFILES64
; A later installer or the uninstaller finds the earlier installation's mode and folder.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\rtwprog.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Programmer jetzt starten"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\TREIBER.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Hinweis zum USB-Treiber anzeigen"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Installation des ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Programmer" SecMain
  SectionIn RO
  ; The files one by one, so that the uninstaller removes exactly these.
  SetOutPath "$INSTDIR"
  File "${STAGE}/rtwprog.exe"
  File "${STAGE}/rtwctl.exe"
  File "${STAGE}/README.md"
  File "${STAGE}/LICENSE.txt"
  File "${STAGE}/TREIBER.txt"
  SetOutPath "$INSTDIR\licenses"
  File "${STAGE}/licenses/Qt-LGPL-3.0-only.txt"
  File "${STAGE}/licenses/Qt-GPL-3.0-only.txt"
  File "${STAGE}/licenses/Qt-Copyright.txt"
  File "${STAGE}/licenses/Liberation-Fonts-OFL.txt"
  ; The guide, which F1 opens (written by package-windows.sh; ends in $INSTDIR).
  !include "${GUIDE_INSTALL}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu: the window; rtwctl is run from the installation folder.
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\rtwprog.exe" "" "$INSTDIR\rtwprog.exe" 0

  ; .pff files open in the programmer. SHCTX: HKLM per machine, HKCU per user.
  WriteRegStr SHCTX "Software\Classes\.pff" "" "${PFF_CLASS}"
  WriteRegStr SHCTX "Software\Classes\${PFF_CLASS}" "" "Konfiguration für das Wählgerät"
  WriteRegStr SHCTX "Software\Classes\${PFF_CLASS}\DefaultIcon" "" "$INSTDIR\rtwprog.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PFF_CLASS}\shell\open\command" "" '"$INSTDIR\rtwprog.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\Applications\rtwprog.exe\SupportedTypes" ".pff" ""
  ; Explorer shows the new type and icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Apps & features.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rtwprog.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SecMain} $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\rtwprog.exe"
  Delete "$INSTDIR\rtwctl.exe"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\TREIBER.txt"
  Delete "$INSTDIR\licenses\*.txt"
  RMDir "$INSTDIR\licenses"
  !include "${GUIDE_UNINSTALL}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever the user put there stays.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; The type goes only where it is still ours.
  ReadRegStr $0 SHCTX "Software\Classes\.pff" ""
  ${If} $0 == "${PFF_CLASS}"
    DeleteRegValue SHCTX "Software\Classes\.pff" ""
    DeleteRegKey /ifempty SHCTX "Software\Classes\.pff"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${PFF_CLASS}"
  DeleteRegKey SHCTX "Software\Classes\Applications\rtwprog.exe"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
