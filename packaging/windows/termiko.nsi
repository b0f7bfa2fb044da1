; The Windows installer of Termiko, made by Debian's makensis from make-deliverables.sh, which
; passes VERSION, OUTFILE, ICON and LISTS (the folder of the generated file lists).
;
; It installs the Windows folder under Program Files for every user of the computer, with
; Start-menu entries for both editions, the journal and the guides. Program Files is not writable
; for the pupils, and the programs work in their current folder, so the installer also makes one
; working folder an edition from the example, in the computer's shared documents
; (C:\Users\Public\Documents\Termiko-ru and ...\Termiko-be), which Windows lets every user of the
; computer write; each edition's entry starts it there. One folder a computer, not one a user:
; the results file is named after the computer, so all pupils of that computer add to one file,
; as from a classroom share. The folders are made only when they are missing, so a new version
; installed over an old one keeps the class lists and results; the uninstaller removes the files
; it installed and nothing else, and never a working folder.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Termiko"
; The entries' names carry each edition's own language, whatever the installer speaks.
!define ENTRY_RU "Termiko (русский язык)"
!define ENTRY_BE "Termiko (беларуская мова)"
!define ENTRY_JOURNAL "Termiko — журнал учителя"
!define ENTRY_GUIDE_RU "Termiko — инструкция"
!define ENTRY_GUIDE_BE "Termiko — інструкцыя"

Name "Termiko ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Termiko"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Termiko ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\$(GUIDE)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is taken when Windows speaks neither language.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Belarusian"

LangString GUIDE ${LANG_RUSSIAN} "README-ru.txt"
LangString GUIDE ${LANG_BELARUSIAN} "README-be.txt"
LangString NEEDS_WINDOWS_10 ${LANG_RUSSIAN} "Termiko работает в Windows 10 и Windows 11 (64-разрядных)."
LangString NEEDS_WINDOWS_10 ${LANG_BELARUSIAN} "Termiko працуе ў Windows 10 і Windows 11 (64-разрадных)."
LangString KEPT ${LANG_RUSSIAN} "Рабочие папки с результатами остаются:"
LangString KEPT ${LANG_BELARUSIAN} "Працоўныя папкі з вынікамі застаюцца:"

Function .onInit
    ; Qt 6, which the programs are built with, runs on Windows 10 and later.
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_ICONSTOP|MB_OK "$(NEEDS_WINDOWS_10)"
        Abort
    ${EndIf}
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; The working folder of one edition, made from the installed example when it is missing.
!macro WorkingFolder EDITION
    ${IfNot} ${FileExists} "$DOCUMENTS\Termiko-${EDITION}\*.*"
        CreateDirectory "$DOCUMENTS\Termiko-${EDITION}"
        CopyFiles /SILENT "$INSTDIR\work\*.*" "$DOCUMENTS\Termiko-${EDITION}"
    ${EndIf}
!macroend

Section
    !include "${LISTS}\install.nsh"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    !insertmacro WorkingFolder ru
    !insertmacro WorkingFolder be

    ; A shortcut starts its program in the folder that is the current output folder.
    CreateDirectory "$SMPROGRAMS\Termiko"
    SetOutPath "$DOCUMENTS\Termiko-ru"
    CreateShortCut "$SMPROGRAMS\Termiko\${ENTRY_RU}.lnk" "$INSTDIR\termiko-ru.exe"
    SetOutPath "$DOCUMENTS\Termiko-be"
    CreateShortCut "$SMPROGRAMS\Termiko\${ENTRY_BE}.lnk" "$INSTDIR\termiko-be.exe"
    ; The journal opens the folder it showed last, or asks for one.
    SetOutPath "$DOCUMENTS"
    CreateShortCut "$SMPROGRAMS\Termiko\${ENTRY_JOURNAL}.lnk" "$INSTDIR\termiko-journal.exe"
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Termiko\${ENTRY_GUIDE_RU}.lnk" "$INSTDIR\README-ru.txt"
    CreateShortCut "$SMPROGRAMS\Termiko\${ENTRY_GUIDE_BE}.lnk" "$INSTDIR\README-be.txt"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Termiko ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Termiko"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\termiko-ru.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section Uninstall
    Delete "$SMPROGRAMS\Termiko\${ENTRY_RU}.lnk"
    Delete "$SMPROGRAMS\Termiko\${ENTRY_BE}.lnk"
    Delete "$SMPROGRAMS\Termiko\${ENTRY_JOURNAL}.lnk"
    Delete "$SMPROGRAMS\Termiko\${ENTRY_GUIDE_RU}.lnk"
    Delete "$SMPROGRAMS\Termiko\${ENTRY_GUIDE_BE}.lnk"
    RMDir "$SMPROGRAMS\Termiko"

    ; Each installed file by name, then the folders, each only when it is left empty.
    !include "${LISTS}\uninstall.nsh"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    DetailPrint "$(KEPT) $DOCUMENTS\Termiko-ru, $DOCUMENTS\Termiko-be"
SectionEnd
