; Included by the setup program's script: the installations of the game that
; are there already, which it upgrades, moves or removes, and an older version
; that does not replace a newer one.

; What the setup finds installed: in the hive of the kind of installation it
; makes (upgraded in place), and of the other kind. What it does with them:
; an installation of the same kind in another folder moves (the old one is
; removed); one of the other kind is removed if the user chooses so.
Var Installed.Dir
Var Installed.Version
Var Other.Dir
Var Other.Version
Var Other.Kind
Var Moved.Dir
Var RemoveOther
; The exit code of a finished install: 0, or 6 when an earlier installation
; could not be removed.
Var Outcome

Function FindInstallations
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $Installed.Dir $0
    StrCpy $Installed.Version $1
    StrCpy $Other.Dir $2
    StrCpy $Other.Version $3
    StrCpy $Other.Kind "for you alone"
  ${Else}
    StrCpy $Installed.Dir $2
    StrCpy $Installed.Version $3
    StrCpy $Other.Dir $0
    StrCpy $Other.Version $1
    StrCpy $Other.Kind "for all users"
  ${EndIf}
FunctionEnd

; The users page says what is installed already, below the choice.
Function ShowInstallations
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  StrCpy $4 ""
  ${If} $0 != ""
    StrCpy $4 "Zuppler Varduna $1 is installed for all users, in $0.$\r$\n"
  ${EndIf}
  ${If} $2 != ""
    StrCpy $4 "$4Zuppler Varduna $3 is installed for you alone, in $2.$\r$\n"
  ${EndIf}
  ${If} $4 != ""
    ${NSD_CreateLabel} 0 90u 100% 40u "$4The choice made above upgrades it in its folder; with the other choice, the setup asks whether to remove it."
    Pop $4
  ${EndIf}
FunctionEnd

; Whether the folder on the stack is $INSTDIR (by long names, and by short
; names where both exist): yes or no, on the stack.
Function IsInstDir
  Exch $0
  Push $1
  Push $2
  GetFullPathName $1 $0
  GetFullPathName $2 $INSTDIR
  ${If} $1 == $2
    StrCpy $0 yes
  ${Else}
    GetFullPathName /SHORT $1 $0
    GetFullPathName /SHORT $2 $INSTDIR
    ${If} $1 != ""
    ${AndIf} $1 == $2
      StrCpy $0 yes
    ${Else}
      StrCpy $0 no
    ${EndIf}
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; With pages it asks; silent, an installation of the same kind elsewhere moves
; and one of the other kind stays unless /RemoveOther was given.
Function DecideEarlier
  StrCpy $Moved.Dir ""
  ${If} $Installed.Dir != ""
  ${AndIf} ${FileExists} "$Installed.Dir\${UNINSTALLER}"
    Push $Installed.Dir
    Call IsInstDir
    Pop $0
    ${If} $0 == no
      MessageBox MB_OKCANCEL|MB_ICONINFORMATION "Zuppler Varduna $Installed.Version is installed in $Installed.Dir.$\n$\nInstalling into $INSTDIR moves it: the copy in $Installed.Dir is removed." /SD IDOK IDOK moves
      Abort
      moves:
      StrCpy $Moved.Dir $Installed.Dir
    ${EndIf}
  ${EndIf}
  ${IfNot} ${Silent}
    StrCpy $RemoveOther 0
    ${If} $Other.Dir != ""
    ${AndIf} ${FileExists} "$Other.Dir\${UNINSTALLER}"
      MessageBox MB_YESNOCANCEL|MB_ICONQUESTION "Zuppler Varduna $Other.Version is also installed $Other.Kind, in $Other.Dir.$\n$\nRemove that installation once this one is done? No keeps both." IDNO keeps IDCANCEL stays
      StrCpy $RemoveOther 1
      Goto keeps
      stays:
      Abort
      keeps:
    ${EndIf}
  ${EndIf}
FunctionEnd

; The folder page (MUI_PAGE_CUSTOMFUNCTION_LEAVE) lets the user pick another folder when this one cannot be
; written, then decides on the earlier installations.
Function LeaveFolder
  Call CheckFolder
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Zuppler Varduna cannot be installed into $INSTDIR: that folder cannot be written.$\n$\nChoose another folder."
    Abort
  ${EndIf}
  Call FindInstallations
  Call DecideEarlier
FunctionEnd

; Runs the uninstaller of the installation in the folder on the stack, in
; place, and waits for it.
Function RemoveInstallation
  Exch $0
  Push $1
  ClearErrors
  ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
  ${If} ${Errors}
  ${OrIf} $1 != 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "The earlier installation of Zuppler Varduna in $0 could not be removed.$\n$\nUninstall it from the installed programs." /SD IDOK
    Push "The earlier installation in $0 could not be removed."
    Call Tell
    StrCpy $Outcome 6
  ${Else}
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; An older version does not replace a newer one unless the user agrees (with
; pages) or /AllowDowngrade was given: exit code 5.
Function RefuseDowngrade
  ${If} $Installed.Version != ""
    ${VersionCompare} "$Installed.Version" "${VERSION}" $0
    ${If} $0 == 1
      ${GetParameters} $1
      ClearErrors
      ${GetOptions} $1 "/AllowDowngrade" $2
      ${If} ${Errors}
        MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "Zuppler Varduna $Installed.Version is installed in $Installed.Dir: newer than this setup's version ${VERSION}.$\n$\nReplace it with the older version?" /SD IDNO IDYES agreed
        Push "Zuppler Varduna $Installed.Version, newer than ${VERSION}, is installed in $Installed.Dir: nothing was changed (/AllowDowngrade installs the older version)."
        Call Tell
        SetErrorLevel 5
        Quit
        agreed:
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd
