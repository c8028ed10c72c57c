@echo off
rem Saves the document of a text editor under a name, in one call of zonepick-find: ctrl+s in the
rem editor, then the name typed into its Save As dialog and Enter, then a wait until the dialog has
rem closed. The first time, the person picks a region of the editor and the dialog's name field
rem with zonepick. Keep it beside zonepick.exe and zonepick-find.exe.
setlocal
set "EDITOR=%TEMP%\zonepick-editor.txt"
set "SAVEAS=%TEMP%\zonepick-save-as.txt"
set "LINES=%TEMP%\zonepick-save-as-lines.txt"
rem The name is part of the script: text from outside pasted into a command can change the command.
set "NAME=report.txt"

rem The first time: the region files. Every code but 0 means there is no region.
if exist "%EDITOR%" goto have_editor
echo Bring the editor to the front and mark any part of its text.
start "" /wait "%~dp0zonepick.exe" "%EDITOR%"
if not "%ERRORLEVEL%"=="0" goto no_region
:have_editor
if exist "%SAVEAS%" goto have_save_as
"%~dp0zonepick-find.exe" --key ctrl+s "%EDITOR%" >nul
echo Bring the Save As dialog to the front and mark its name field.
start "" /wait "%~dp0zonepick.exe" "%SAVEAS%"
if not "%ERRORLEVEL%"=="0" goto no_region
"%~dp0zonepick-find.exe" --key esc "%SAVEAS%" >nul
:have_save_as

rem One call, three stages: each prints its line when it succeeded, and the first that fails ends the
rem call with its exit code and a line on standard error that starts with "stage N:".
"%~dp0zonepick-find.exe" --key ctrl+s "%EDITOR%" --then --wait 10 --click --type "%NAME%" --key enter "%SAVEAS%" --then --wait 10 --until-closed "%SAVEAS%" >"%LINES%"
set "FOUND=%ERRORLEVEL%"
set STAGES=0
for /f "usebackq delims=" %%L in ("%LINES%") do set /a STAGES+=1
if "%FOUND%"=="0" (
  echo Saved as %NAME%.
  exit /b 0
)
if "%FOUND%"=="6" if "%STAGES%"=="2" (
  echo The name was typed, but the Save As dialog did not close: the editor may ask something.
  exit /b 6
)
echo Not saved: zonepick-find ended with exit code %FOUND% after %STAGES% of 3 stages.
exit /b %FOUND%

:no_region
echo No region: zonepick ended with exit code %ERRORLEVEL%.
exit /b 1
