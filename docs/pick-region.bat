@echo off
rem Asks the person to mark a region in a window with zonepick, then reads the region file.
rem Keep it beside zonepick.exe, or set ZONEPICK to where zonepick.exe is.
setlocal
set "ZONEPICK=%~dp0zonepick.exe"
set "REGION=%TEMP%\zonepick-region.txt"

rem start /wait returns when the tool has ended, with its exit code in ERRORLEVEL.
start "" /wait "%ZONEPICK%" "%REGION%"
if errorlevel 1 (
  echo No region: the person aborted.
  exit /b 1
)

rem Line 1 names the window, line 2 is 1, lines 3 to 6 are left, top, width and height.
set "WINDOW="
set "LEFT=" & set "TOP=" & set "WIDTH=" & set "HEIGHT="
for /f "usebackq delims=" %%L in ("%REGION%") do (
  if not defined WINDOW set "WINDOW=%%L"
)
for /f "usebackq skip=2" %%V in ("%REGION%") do (
  if not defined LEFT (set "LEFT=%%V") else if not defined TOP (set "TOP=%%V") else if not defined WIDTH (set "WIDTH=%%V") else set "HEIGHT=%%V"
)

rem The middle of the region, in the window's client coordinates.
set /a "MIDDLE_X=LEFT + WIDTH / 2, MIDDLE_Y=TOP + HEIGHT / 2"

if "%WINDOW%"=="FOCUS" echo Window: the one with the input focus
if not "%WINDOW%"=="FOCUS" echo Window: "%WINDOW%"
echo Region: left %LEFT%, top %TOP%, width %WIDTH%, height %HEIGHT%
echo Middle: %MIDDLE_X%, %MIDDLE_Y%
