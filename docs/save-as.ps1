# Starts Notepad with a new document and saves it under a name, in one call of zonepick-find: ctrl+s
# in Notepad, then the name typed into its Save As dialog and Enter, then a wait until the dialog has
# closed. --pid keeps every stage to the Notepad this script started, whatever other Notepads are
# open. The first time, the person picks a region of a Notepad window and of its Save As dialog's
# name field with zonepick. For Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside
# zonepick.exe and zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$editorRegion = Join-Path $env:TEMP 'zonepick-notepad.txt'
$saveAsRegion = Join-Path $env:TEMP 'zonepick-notepad-save-as.txt'
# The name is part of the script: & hands it over as one argument, whatever it holds.
$name = Join-Path $env:TEMP 'report.txt'

# A program that is not there would pass for an abort, or leave $LASTEXITCODE empty and end the
# script with 0.
foreach ($program in $zonepick, $zonepickFind) {
    if (-not (Test-Path -LiteralPath $program -PathType Leaf)) {
        Write-Output "Not started: $program is missing."
        exit 1
    }
}

function Pick($regionFile, $what) {
    Write-Output "Bring $what to the front and mark it."
    $tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru
    if ($tool.ExitCode -ne 0) {
        Write-Output "No region: zonepick ended with exit code $($tool.ExitCode)."
        exit 1
    }
}

try {
    $notepad = Start-Process -FilePath 'notepad.exe' -PassThru -ErrorAction Stop
} catch {
    Write-Output "Not started: Notepad could not be started: $($_.Exception.Message)"
    exit 1
}
$process = "$($notepad.Id)"

# The first time: the region files. Notepad's title names the document first ("Untitled -
# Notepad"), so the title kept there does not matter: --pid names the window.
if (-not (Test-Path -LiteralPath $editorRegion)) { Pick $editorRegion 'Notepad, then any part of its text,' }
if (-not (Test-Path -LiteralPath $saveAsRegion)) {
    & $zonepickFind --pid $process --wait 10 --key ctrl+s $editorRegion | Out-Null
    Pick $saveAsRegion 'the Save As dialog, then its name field,'
    & $zonepickFind --pid $process --key esc $saveAsRegion | Out-Null
}

# One call, three stages: each prints its line when it succeeded, and the first that fails ends the
# call with its exit code and a line on standard error that starts with "stage N:".
$lines = @(& $zonepickFind --pid $process --wait 10 --key ctrl+s $editorRegion `
    --then --pid $process --wait 10 --click --type $name --key enter $saveAsRegion `
    --then --pid $process --wait 10 --until-closed $saveAsRegion)
$findExit = $LASTEXITCODE
if ($findExit -eq 0) {
    Write-Output "Saved as $name."
} elseif ($findExit -eq 6 -and $lines.Count -eq 2) {
    Write-Output 'The name was typed, but the Save As dialog did not close: Notepad may ask something.'
} else {
    Write-Output "Not saved: zonepick-find ended with exit code $findExit after $($lines.Count) of 3 stages."
}
exit $findExit
