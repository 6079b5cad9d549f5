; Included by the setup program's script: the uninstaller run in place (_?=,
; as the uninstall entry's commands start it), which gives its caller the
; result once it is done, and the folders the setup made for the game.

; The outermost folder the setup made for the game (the entry's CreatedFolder),
; and whether the uninstaller runs from the game's folder (1) or from a copy.
Var CreatedFolder
Var InPlace

; The empty folders above $INSTDIR, up to $CreatedFolder, the outermost one
; the setup made (never a folder that was there before it).
Function un.RemoveCreatedFolders
  ${If} $CreatedFolder != ""
    StrLen $1 $CreatedFolder
    StrCpy $2 $INSTDIR $1
    StrCpy $3 $INSTDIR 1 $1
    ${If} $2 == $CreatedFolder
    ${AndIf} $3 == "\"
      ${GetParent} "$INSTDIR" $0
      ${Do}
        ClearErrors
        RMDir $0
        ${If} ${Errors}
        ${OrIf} $0 == $CreatedFolder
          ${ExitDo}
        ${EndIf}
        ${GetParent} $0 $0
      ${LoopUntil} $0 == ""
    ${EndIf}
  ${EndIf}
FunctionEnd

; The copy, with the process id of the uninstaller that ran in place in $1:
; once that has ended, removes its program and the folders, then leaves
; itself to Windows to remove at the next start, as the uninstaller's usual
; copy in the temporary folder does.
Function un.RemoveAfter
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2'
  ${If} $2 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  ReadEnvStr $CreatedFolder ZV_CREATED_FOLDER
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Call un.RemoveCreatedFolders
  Delete /REBOOTOK "$EXEPATH"
  SetErrorLevel 0
  Quit
FunctionEnd

; Run in place: a copy of it in the temporary folder waits for it to end, then
; removes it and its folder (un.RemoveAfter). It is started as the
; uninstaller ends, after the user has closed its last page.
Function un.onUninstSuccess
  ${If} $InPlace == 1
    System::Call 'kernel32::GetCurrentProcessId() i .r0'
    StrCpy $1 "$TEMP\zv-uninstall-$0.exe"
    CopyFiles /SILENT "$EXEPATH" "$1"
    System::Call 'kernel32::SetEnvironmentVariableW(w "ZV_CREATED_FOLDER", w "$CreatedFolder")'
    ClearErrors
    Exec '"$1" /S /RemoveAfter=$0 _?=$INSTDIR'
    ${If} ${Errors}
      Delete /REBOOTOK "$INSTDIR\${UNINSTALLER}"
      RMDir /REBOOTOK "$INSTDIR"
    ${EndIf}
  ${EndIf}
FunctionEnd
