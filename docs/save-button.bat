@echo off
rem Asks the person to mark a program's Save button with zonepick and keeps a picture of it, then to
rem mark the name field of the dialog the button opens. Later, once the button looks as it did, one
rem call of zonepick-find clicks it, types a file name into the dialog, presses Enter and waits until
rem the dialog has closed. Keep it beside zonepick.exe and zonepick-find.exe.
setlocal
set "REGION=%TEMP%\zonepick-save-button.txt"
set "PICTURE=%TEMP%\zonepick-save-button.png"
set "DIALOG=%TEMP%\zonepick-save-dialog.txt"
set "CLICKED=%TEMP%\zonepick-save-clicked.txt"
rem The name is part of the script: text from outside pasted into a command can change the command.
set "NAME=report.txt"

rem A region file or picture of an earlier run must not pass for this run's.
if exist "%REGION%" del "%REGION%"
if exist "%PICTURE%" del "%PICTURE%"
if exist "%DIALOG%" del "%DIALOG%"

rem A crash gives a negative code, which "if errorlevel 1" misses: every code but 0 means there is
rem no region.
start "" /wait "%~dp0zonepick.exe" "%REGION%"
if "%ERRORLEVEL%"=="1" (
  echo No button: the person aborted.
  exit /b 1
)
if not "%ERRORLEVEL%"=="0" (
  echo No button: zonepick ended with exit code %ERRORLEVEL%.
  exit /b 1
)

rem Right after the pick the button looks as it should. --activate brings its window to the front,
rem so that no other window covers the button in the picture.
"%~dp0zonepick-find.exe" --activate --save-image "%PICTURE%" "%REGION%" >nul
if not "%ERRORLEVEL%"=="0" (
  echo No picture of the button: zonepick-find ended with exit code %ERRORLEVEL%.
  exit /b %ERRORLEVEL%
)

rem The button opens the program's dialog, whose name field the person marks; Esc closes it again.
"%~dp0zonepick-find.exe" --click "%REGION%" >nul
start "" /wait "%~dp0zonepick.exe" "%DIALOG%"
if not "%ERRORLEVEL%"=="0" (
  echo No name field: zonepick ended with exit code %ERRORLEVEL%.
  exit /b 1
)
"%~dp0zonepick-find.exe" --key esc "%DIALOG%" >nul

rem The script's own steps come here; afterwards the program may take a while to be ready again.

rem Waits up to 30 s until the button looks as it did and clicks it, then up to 10 s for the dialog,
rem clicks its name field, types the name and presses Enter, then waits up to 10 s until the dialog
rem has closed. Each stage prints its line when it succeeded, and the first that fails ends the call
rem with its exit code and a line on standard error that starts with "stage N:". The lines go to a
rem file, so that ERRORLEVEL keeps the exit code; %% is one percent sign.
"%~dp0zonepick-find.exe" --wait 30 --until-looks "%PICTURE%" --click --format "%%cx %%cy" "%REGION%" --then --wait 10 --click --type "%NAME%" --key enter "%DIALOG%" --then --wait 10 --until-closed "%DIALOG%" >"%CLICKED%"
if "%ERRORLEVEL%"=="6" (
  echo Not saved: the button did not come to look as it did when it was picked, or the dialog did not close.
  exit /b 6
)
if "%ERRORLEVEL%"=="7" (
  echo Not saved: zonepick-find could not write its line to "%CLICKED%", and stopped there.
  exit /b 7
)
if not "%ERRORLEVEL%"=="0" (
  echo Not saved: zonepick-find ended with exit code %ERRORLEVEL%.
  exit /b %ERRORLEVEL%
)
rem The first line is the first stage's: where the button was clicked.
set "CLICK="
for /f "usebackq tokens=1-2" %%A in ("%CLICKED%") do if not defined CLICK set "CLICK=%%A, %%B"
echo Clicked the Save button at %CLICK%, typed %NAME% into the dialog and pressed Enter.
exit /b 0
