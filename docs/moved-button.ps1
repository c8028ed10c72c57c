# Clicks a program's button wherever it is now in its window. The first run asks the person to mark
# the button with zonepick and keeps a picture of it; every later run finds that picture anywhere in
# the window, even after the window was resized and the button moved, and clicks its middle. For
# Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside zonepick.exe and
# zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-moved-button.txt'
$picture = Join-Path $env:TEMP 'zonepick-moved-button.png'

# A program that is not there would pass for an abort, or leave $LASTEXITCODE empty and end the
# script with 0.
foreach ($program in $zonepick, $zonepickFind) {
    if (-not (Test-Path -LiteralPath $program -PathType Leaf)) {
        Write-Output "Not started: $program is missing."
        exit 1
    }
}

if (-not ((Test-Path -LiteralPath $regionFile) -and (Test-Path -LiteralPath $picture))) {
    # The first run: the button marked, and its picture kept while it looks as it should.
    $tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru
    if ($tool.ExitCode -ne 0) {
        Write-Output "No button: zonepick ended with exit code $($tool.ExitCode)."
        exit 1
    }
    & $zonepickFind --activate --save-image $picture $regionFile | Out-Null
    if ($LASTEXITCODE -ne 0) {
        Write-Output "No picture of the button: zonepick-find ended with exit code $LASTEXITCODE."
        exit 1
    }
    Write-Output 'The button is kept. Run this again to click it.'
    exit 0
}

# Waits up to 10 s until the picture shows anywhere in the window's client area, then clicks its
# middle; %fx %fy is where it was found, in the window's client coordinates.
$clicked = & $zonepickFind --wait 10 --find $picture --anywhere --click --format '%cx %cy %fx %fy' $regionFile
$findExit = $LASTEXITCODE
switch ($findExit) {
    0 {
        $x, $y, $left, $top = $clicked -split ' '
        Write-Output "Clicked the button at $x, $y; it was at $left, $top in the window."
    }
    3 { Write-Output 'Not clicked: the button shows more than once; --nth tells which to take.' }
    6 { Write-Output 'Not clicked: the button is not in the window; zonepick-find said where it came nearest.' }
    default { Write-Output "Not clicked: zonepick-find ended with exit code $findExit." }
}
exit $findExit
