; Included by the setup program's script: whether the folder can be written,
; the folders the setup makes for it, and a failure that says what it is.

; The outermost folder this setup makes for $INSTDIR ("" if $INSTDIR was there).
Var Created
; The folder given by /D=, kept whatever kind of installation is chosen.
Var CommandFolder

Function KeepCommandFolder
  ${If} $CommandFolder != ""
    StrCpy $INSTDIR $CommandFolder
  ${EndIf}
FunctionEnd

; Says why the setup cannot go on (a message box, or when silent its standard
; error) and sets the exit code: the text, then the code, on the stack.
Function Fail
  Exch $0
  Exch
  Exch $1
  MessageBox MB_OK|MB_ICONSTOP "$1" /SD IDOK
  Push $1
  Call Tell
  SetErrorLevel $0
  Pop $1
  Pop $0
FunctionEnd

; The outermost folder of $INSTDIR that is not there yet, in $Created.
Function FindCreated
  StrCpy $Created ""
  StrCpy $0 "$INSTDIR"
  ${DoUntil} ${FileExists} "$0\*.*"
    StrCpy $Created $0
    ${GetParent} $0 $0
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
  ${Loop}
FunctionEnd

; Removes the empty folders from $INSTDIR up to $Created.
Function RemoveCreated
  ${If} $Created != ""
    StrCpy $0 "$INSTDIR"
    ${Do}
      RMDir $0
      ${IfThen} $0 == $Created ${|} ${ExitDo} ${|}
      ${GetParent} $0 $0
    ${LoopUntil} $0 == ""
  ${EndIf}
FunctionEnd

; Whether $INSTDIR can be written: it makes the folder and a file in it and
; removes what it made; the error flag is set if it cannot.
Function CheckFolder
  Call FindCreated
  StrCpy $1 ""
  ClearErrors
  CreateDirectory "$INSTDIR"
  ${IfNot} ${Errors}
    FileOpen $0 "$INSTDIR\~zv-setup-check.tmp" w
    ${IfNot} ${Errors}
      FileClose $0
      Delete "$INSTDIR\~zv-setup-check.tmp"
      StrCpy $1 writable
    ${EndIf}
  ${EndIf}
  Call RemoveCreated
  ClearErrors
  ${If} $1 != writable
    SetErrors
  ${EndIf}
FunctionEnd
