# Asks the person to mark a program's Save button with zonepick and keeps a picture of it. Later,
# once the button looks as it did then, clicks it, types a file name into the program and presses
# Enter, with zonepick-find. For Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside
# zonepick.exe and zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-save-button.txt'
$picture = Join-Path $env:TEMP 'zonepick-save-button.png'
$name = 'report.txt'

$tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru
if ($tool.ExitCode -ne 0) {
    Write-Output 'No button: the person aborted.'
    exit 1
}

# Right after the pick the button looks as it should. --activate brings its window to the front, so
# that no other window covers the button in the picture.
& $zonepickFind --activate --save-image $picture $regionFile | Out-Null
if ($LASTEXITCODE -ne 0) {
    Write-Output "No picture of the button: zonepick-find ended with exit code $LASTEXITCODE."
    exit $LASTEXITCODE
}

# The script's own steps come here; afterwards the program may take a while to be ready again.

# Waits up to 30 s until the button looks as it did, clicks it, types the name and presses Enter.
$clicked = & $zonepickFind --wait 30 --until-looks $picture --click --type $name --key enter --format '%cx %cy' $regionFile
$findExit = $LASTEXITCODE
switch ($findExit) {
    0 {
        $x, $y = $clicked -split ' '
        Write-Output "Clicked the Save button at $x, $y, typed $name and pressed Enter."
    }
    2 { Write-Output 'Not saved: the program''s window is not open.' }
    5 { Write-Output 'Not saved: the button is covered, Windows refused, or another window took the front while typing.' }
    6 { Write-Output 'Not saved: the button did not come to look as it did when it was picked.' }
    default { Write-Output "Not saved: zonepick-find ended with exit code $findExit." }
}
exit $findExit
