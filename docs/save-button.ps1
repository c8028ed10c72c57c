# Asks the person to mark a program's Save button with zonepick and keeps a picture of it. Later,
# once the button looks as it did then, clicks it, types a file name into the program and presses
# Enter, with zonepick-find. For Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside
# zonepick.exe and zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-save-button.txt'
$picture = Join-Path $env:TEMP 'zonepick-save-button.png'
# The name is part of the script: & hands it over as one argument, whatever it holds.
$name = 'report.txt'

# A program that is not there would pass for an abort, or leave $LASTEXITCODE empty and end the
# script with 0.
foreach ($program in $zonepick, $zonepickFind) {
    if (-not (Test-Path -LiteralPath $program -PathType Leaf)) {
        Write-Output "Not started: $program is missing."
        exit 1
    }
}

# A region file or picture of an earlier run must not pass for this run's.
Remove-Item -LiteralPath $regionFile, $picture -ErrorAction Ignore

try {
    $tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru -ErrorAction Stop
} catch {
    Write-Output "Not started: $zonepick could not be started: $($_.Exception.Message)"
    exit 1
}
if ($tool.ExitCode -eq 1) {
    Write-Output 'No button: the person aborted.'
    exit 1
}
if ($tool.ExitCode -ne 0) {
    Write-Output "No button: zonepick ended with exit code $($tool.ExitCode)."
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
    3 { Write-Output 'Not saved: several windows match; --first would take the one in front.' }
    5 { Write-Output 'Not saved: the button could not be clicked, or typing stopped; zonepick-find said why.' }
    6 { Write-Output 'Not saved: the button did not come to look as it did when it was picked.' }
    7 { Write-Output 'Saved, but zonepick-find could not hand its line over.' }
    8 { Write-Output 'Not known what was done: zonepick-find failed unexpectedly and said how.' }
    default { Write-Output "Not saved: zonepick-find ended with exit code $findExit." }
}
exit $findExit
