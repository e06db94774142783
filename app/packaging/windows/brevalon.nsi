; The Windows installer. It installs the staged program for the user who runs
; it (no administrator rights asked), adds a Start-menu shortcut and an entry
; in Apps & features, and writes an uninstaller that takes all of it away.
; Its wizard is the one Windows users know: welcome, licence, folder,
; progress, and a finish page that offers to start the program; the
; uninstaller asks first and says when it is done. Both carry the program's
; icon and a version block of their own.
; Silent runs: "setup.exe /S [/D=FOLDER]", "uninstall.exe /S".
;
; CMake passes the program's identity as CMakeLists.txt states it, and the
; files as the staging wrote them (app/packaging/windows/CMakeLists.txt):
; NAME, VERSION (four numbers), VERSION_TEXT (the version block's text of
; it), VENDOR, DESCRIPTION, HOMEPAGE, COPYRIGHT (LICENSE's copyright line),
; LICENSE (its file), ICON (the program's .ico), SIDE_PICTURE (the welcome
; and finish pages' picture, from the artwork), PROGRAM (the .exe's name),
; INSTALL_LIST and REMOVAL_LIST (the File and Delete lines), OUTFILE.

; A 64-bit installer for the 64-bit program, which no 32-bit Windows runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; Sharp text at any display scaling, as the program's own windows have.
ManifestDPIAware true

!include FileFunc.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${VENDOR}"
; A per-user program folder, as Windows keeps for programs installed without
; administrator rights; a new version goes where the last one went.
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

; --- The wizard ---------------------------------------------------------------

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
; Cancel asks before it leaves an install half-way.
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Run ${NAME}"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "English"

; --- The version block (setup.exe and the uninstaller) -----------------------

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${VENDOR}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "Comments" "${DESCRIPTION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; --- The running program ------------------------------------------------------

; Windows keeps a running program's executable open, so that it can be
; neither replaced nor removed; a copy half done would leave the folder with
; files of two versions, a removal half done a program that no longer
; starts. So before it writes or removes a file, the installer (and the
; uninstaller) makes sure the program in the folder is not running: an
; executable that cannot be opened for writing is one that runs. It asks the
; user to close it and try again; Cancel, or a silent run, stops with
; nothing changed (exit code 2).
!macro DEFINE_AWAIT_PROGRAM_CLOSED PREFIX
  Function ${PREFIX}AwaitProgramClosed
    Push $0
    IfFileExists "$INSTDIR\${PROGRAM}" 0 closed
    retry:
      ClearErrors
      ; Append mode: the file stays as it is.
      FileOpen $0 "$INSTDIR\${PROGRAM}" a
      IfErrors running
      FileClose $0
      Goto closed
    running:
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${NAME} is running. Close it, then choose Retry to go on, or Cancel to stop." \
        /SD IDCANCEL IDRETRY retry
      Pop $0
      DetailPrint "${NAME} is running; nothing was changed."
      Abort
    closed:
    Pop $0
  FunctionEnd
!macroend
!insertmacro DEFINE_AWAIT_PROGRAM_CLOSED ""
!insertmacro DEFINE_AWAIT_PROGRAM_CLOSED "un."

; --- Installing and uninstalling ---------------------------------------------

Section "Install"
  Call AwaitProgramClosed
  SetOutPath "$INSTDIR"
  !include "${INSTALL_LIST}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "${DESCRIPTION}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Apps & features shows the size in kilobytes.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.AwaitProgramClosed
  Delete "${SHORTCUT}"
  !include "${REMOVAL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: a folder the user chose may hold files of their own.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
