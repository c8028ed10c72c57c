@echo off
rem Clicks a program's button wherever it is now in its window. The first run asks the person to
rem mark the button with zonepick and keeps a picture of it; every later run finds that picture
rem anywhere in the window, even after the window was resized and the button moved, and clicks its
rem middle. Keep it beside zonepick.exe and zonepick-find.exe.
setlocal
set "REGION=%TEMP%\zonepick-moved-button.txt"
set "PICTURE=%TEMP%\zonepick-moved-button.png"
set "CLICKED=%TEMP%\zonepick-moved-clicked.txt"

if exist "%REGION%" if exist "%PICTURE%" goto find

rem The first run: the button marked, and its picture kept while it looks as it should. A crash
rem gives a negative code, which "if errorlevel 1" misses: every code but 0 means there is no region.
start "" /wait "%~dp0zonepick.exe" "%REGION%"
if not "%ERRORLEVEL%"=="0" (
  echo No button: zonepick ended with exit code %ERRORLEVEL%.
  exit /b 1
)
"%~dp0zonepick-find.exe" --activate --save-image "%PICTURE%" "%REGION%" >nul
if not "%ERRORLEVEL%"=="0" (
  echo No picture of the button: zonepick-find ended with exit code %ERRORLEVEL%.
  exit /b 1
)
echo The button is kept. Run this again to click it.
exit /b 0

:find
rem Waits up to 10 s until the picture shows anywhere in the window's client area, then clicks its
rem middle; %%fx %%fy is where it was found, in the window's client coordinates. The line goes to a
rem file, so that ERRORLEVEL keeps the exit code; %% is one percent sign.
"%~dp0zonepick-find.exe" --wait 10 --find "%PICTURE%" --anywhere --click --format "%%cx %%cy %%fx %%fy" "%REGION%" >"%CLICKED%"
set "FOUND=%ERRORLEVEL%"
if "%FOUND%"=="6" (
  echo Not clicked: the button is not in the window; zonepick-find said where it came nearest.
  exit /b 6
)
if "%FOUND%"=="3" (
  echo Not clicked: the button shows more than once; --nth tells which to take.
  exit /b 3
)
if not "%FOUND%"=="0" (
  echo Not clicked: zonepick-find ended with exit code %FOUND%.
  exit /b %FOUND%
)
for /f "usebackq tokens=1-4" %%A in ("%CLICKED%") do (
  echo Clicked the button at %%A, %%B; it was at %%C, %%D in the window.
)
exit /b 0
