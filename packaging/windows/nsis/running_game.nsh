; Included by the setup program's script: whether the game runs from the
; folder being changed, and how a silent run says why it stopped.

; A silent run has no window to say why it failed: it writes the reason to its
; standard error, where whoever started it may read it (the text on the stack).
!macro TELL UN
Function ${UN}Tell
  Exch $0
  Push $1
  ${If} ${Silent}
    System::Call 'kernel32::GetStdHandle(i -12) p .r1'
    ${If} $1 P<> 0
    ${AndIf} $1 P<> -1
      FileWrite $1 "$0$\r$\n"
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro TELL ""
!insertmacro TELL "un."

; The name of the mutex that a game started from $INSTDIR holds, made as the
; game makes it (app/running_mark_win.cpp): in $1.
!macro RUNNING_MARK_NAME UN
Function ${UN}RunningMarkName
  System::Call 'kernel32::GetLongPathNameW(w "$INSTDIR", w .r1, i ${NSIS_MAX_STRLEN}) i .r2'
  ${If} $2 = 0
  ${OrIf} $2 >= ${NSIS_MAX_STRLEN}
    StrCpy $1 "$INSTDIR"
  ${EndIf}
  System::Call 'user32::CharUpperW(w r1r1)'
  ${WordReplace} "$1" "\" "/" "+" $1
  StrLen $2 "${RUNNING_MUTEX}"
  IntOp $2 259 - $2
  StrLen $3 $1
  ${If} $3 > $2
    IntOp $2 0 - $2
    StrCpy $1 $1 "" $2
  ${EndIf}
  StrCpy $1 "${RUNNING_MUTEX}$1"
FunctionEnd
!macroend
!insertmacro RUNNING_MARK_NAME ""
!insertmacro RUNNING_MARK_NAME "un."

; While the game runs from $INSTDIR it holds a named mutex, and Windows lets
; nobody replace or remove its program and libraries. A game whose mutex this
; session does not see (another user's) still keeps its program from being
; opened for writing. A copy of the game started from another folder does not
; count. Asks the user to close the game until neither shows, or aborts the
; section (exit code 2) when they cancel, before anything has changed.
!macro WAIT_FOR_GAME_TO_CLOSE UN
Function ${UN}WaitForGameToClose
  retry:
  Call ${UN}RunningMarkName
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w r1) p .r1'
  ClearErrors
  ${If} $1 P<> 0
    System::Call 'kernel32::CloseHandle(p r1)'
    SetErrors
  ${ElseIf} ${FileExists} "$INSTDIR\${GAME_EXE}"
    FileOpen $0 "$INSTDIR\${GAME_EXE}" a
    ${IfNot} ${Errors}
      FileClose $0
    ${EndIf}
  ${EndIf}
  ${If} ${Errors}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Zuppler Varduna is running.$\n$\nClose the game, then choose Retry." /SD IDCANCEL IDRETRY retry
    Push "Zuppler Varduna is running from $INSTDIR: nothing was changed."
    Call ${UN}Tell
    SetErrorLevel 2
    Abort "Zuppler Varduna is still running: nothing was changed."
  ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_GAME_TO_CLOSE ""
!insertmacro WAIT_FOR_GAME_TO_CLOSE "un."
