# Asks the person to mark a program's Save button with zonepick and keeps a picture of it, then to
# mark the name field of the dialog the button opens. Later, once the button looks as it did, one
# call of zonepick-find clicks it, types a file name into the dialog, presses Enter and waits until
# the dialog has closed. For Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside
# zonepick.exe and zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-save-button.txt'
$picture = Join-Path $env:TEMP 'zonepick-save-button.png'
$dialogRegion = Join-Path $env:TEMP 'zonepick-save-dialog.txt'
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
Remove-Item -LiteralPath $regionFile, $picture, $dialogRegion -ErrorAction Ignore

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

# The button opens the program's dialog, whose name field the person marks; Esc closes it again.
& $zonepickFind --click $regionFile | Out-Null
$tool = Start-Process -FilePath $zonepick -ArgumentList "`"$dialogRegion`"" -Wait -PassThru
if ($tool.ExitCode -ne 0) {
    Write-Output "No name field: zonepick ended with exit code $($tool.ExitCode)."
    exit 1
}
& $zonepickFind --key esc $dialogRegion | Out-Null

# The script's own steps come here; afterwards the program may take a while to be ready again.

# Waits up to 30 s until the button looks as it did and clicks it, then up to 10 s for the dialog,
# clicks its name field, types the name and presses Enter, then waits up to 10 s until the dialog
# has closed. Each stage prints its line when it succeeded, and the first that fails ends the call
# with its exit code and a line on standard error that starts with "stage N:".
$lines = @(& $zonepickFind --wait 30 --until-looks $picture --click --format '%cx %cy' $regionFile `
    --then --wait 10 --click --type $name --key enter $dialogRegion `
    --then --wait 10 --until-closed $dialogRegion)
$findExit = $LASTEXITCODE
switch ($findExit) {
    0 {
        $x, $y = $lines[0] -split ' '
        Write-Output "Clicked the Save button at $x, $y, typed $name into the dialog and pressed Enter."
    }
    2 { Write-Output 'Not saved: the program''s window is not open.' }
    3 { Write-Output 'Not saved: several windows match; --first would take the one in front.' }
    5 { Write-Output 'Not saved: the button could not be clicked, or typing stopped; zonepick-find said why.' }
    6 { Write-Output 'Not saved: the button did not come to look as it did when it was picked, or the dialog did not close.' }
    7 { Write-Output 'Not saved: zonepick-find could not hand its line over, and stopped there.' }
    8 { Write-Output 'Not known what was done: zonepick-find failed unexpectedly and said how.' }
    default { Write-Output "Not saved: zonepick-find ended with exit code $findExit." }
}
exit $findExit
