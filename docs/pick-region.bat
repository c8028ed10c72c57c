@echo off
rem Asks the person to mark a region in a window with zonepick, then clicks the middle of the
rem region with zonepick-find. Keep it beside zonepick.exe and zonepick-find.exe.
setlocal
set "REGION=%TEMP%\zonepick-region.txt"
set "FOUND=%TEMP%\zonepick-found.txt"

rem A region file of an earlier run must not pass for this run's.
if exist "%REGION%" del "%REGION%"

rem start /wait returns when the tool has ended, with its exit code in ERRORLEVEL. A crash gives a
rem negative code, which "if errorlevel 1" misses: every code but 0 means there is no region.
start "" /wait "%~dp0zonepick.exe" "%REGION%"
if "%ERRORLEVEL%"=="1" (
  echo No region: the person aborted.
  exit /b 1
)
if not "%ERRORLEVEL%"=="0" (
  echo No region: zonepick ended with exit code %ERRORLEVEL%.
  exit /b 1
)

rem Finds the window again, brings it to the front and clicks the middle of the region. Its line
rem goes to a file, so that ERRORLEVEL keeps its exit code; %% is one percent sign in a batch file.
"%~dp0zonepick-find.exe" --click --format "%%x %%y %%w %%h %%cx %%cy %%t" "%REGION%" >"%FOUND%"
if "%ERRORLEVEL%"=="7" (
  echo Clicked, but zonepick-find could not write its line to "%FOUND%".
  exit /b 7
)
if not "%ERRORLEVEL%"=="0" (
  echo Not clicked: zonepick-find ended with exit code %ERRORLEVEL%.
  exit /b %ERRORLEVEL%
)

rem The line is in the system's ANSI code page, and for /f reads a file in the console's code
rem page: the console takes the ANSI one while the line is read, so that the title reads right.
for /f "tokens=3" %%P in ('reg query "HKLM\SYSTEM\CurrentControlSet\Control\Nls\CodePage" /v ACP') do set "ANSI=%%P"
for /f "tokens=2 delims=:." %%P in ('chcp') do set "CONSOLE=%%P"
chcp %ANSI% >nul
rem tokens=1-6* gives the six numbers to %%A to %%F and the rest of the line, the title with its
rem spaces, to %%G.
for /f "usebackq tokens=1-6*" %%A in ("%FOUND%") do (
  echo Region on the screen: left %%A, top %%B, width %%C, height %%D
  echo Clicked its middle: %%E, %%F
  echo In the window "%%G"
)
chcp %CONSOLE% >nul
exit /b 0
