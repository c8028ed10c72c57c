@echo off
rem Asks the person to mark a program's Save button with zonepick and keeps a picture of it. Later,
rem once the button looks as it did then, clicks it, types a file name into the program and presses
rem Enter, with zonepick-find. Keep it beside zonepick.exe and zonepick-find.exe.
setlocal
set "REGION=%TEMP%\zonepick-save-button.txt"
set "PICTURE=%TEMP%\zonepick-save-button.png"
set "CLICKED=%TEMP%\zonepick-save-clicked.txt"
rem The name is part of the script: text from outside pasted into a command can change the command.
set "NAME=report.txt"

rem A region file or picture of an earlier run must not pass for this run's.
if exist "%REGION%" del "%REGION%"
if exist "%PICTURE%" del "%PICTURE%"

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

rem The script's own steps come here; afterwards the program may take a while to be ready again.

rem Waits up to 30 s until the button looks as it did, clicks it, types the name and presses Enter.
rem The line goes to a file, so that ERRORLEVEL keeps the exit code; %% is one percent sign.
"%~dp0zonepick-find.exe" --wait 30 --until-looks "%PICTURE%" --click --type "%NAME%" --key enter --format "%%cx %%cy" "%REGION%" >"%CLICKED%"
if "%ERRORLEVEL%"=="6" (
  echo Not saved: the button did not come to look as it did when it was picked.
  exit /b 6
)
if "%ERRORLEVEL%"=="7" (
  echo Saved, but zonepick-find could not write its line to "%CLICKED%".
  exit /b 7
)
if not "%ERRORLEVEL%"=="0" (
  echo Not saved: zonepick-find ended with exit code %ERRORLEVEL%.
  exit /b %ERRORLEVEL%
)
for /f "usebackq tokens=1-2" %%A in ("%CLICKED%") do (
  echo Clicked the Save button at %%A, %%B, typed %NAME% and pressed Enter.
)
exit /b 0
