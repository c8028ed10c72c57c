@echo off
rem Asks the person to mark a region in a window with zonepick, then clicks the middle of the
rem region with zonepick-find. Keep it beside zonepick.exe and zonepick-find.exe.
setlocal
set "REGION=%TEMP%\zonepick-region.txt"
set "FOUND=%TEMP%\zonepick-found.txt"

rem start /wait returns when the tool has ended, with its exit code in ERRORLEVEL.
start "" /wait "%~dp0zonepick.exe" "%REGION%"
if errorlevel 1 (
  echo No region: the person aborted.
  exit /b 1
)

rem Finds the window again, brings it to the front and clicks the middle of the region. Its line
rem goes to a file, so that ERRORLEVEL keeps its exit code; %% is one percent sign in a batch file.
"%~dp0zonepick-find.exe" --click --format "%%x %%y %%w %%h %%cx %%cy" "%REGION%" >"%FOUND%"
if errorlevel 1 (
  echo Not clicked: zonepick-find ended with exit code %ERRORLEVEL%.
  exit /b %ERRORLEVEL%
)
for /f "usebackq tokens=1-6" %%A in ("%FOUND%") do (
  echo Region on the screen: left %%A, top %%B, width %%C, height %%D
  echo Clicked its middle: %%E, %%F
)
