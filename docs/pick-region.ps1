# Asks the person to mark a region in a window with zonepick, then clicks the middle of the region
# with zonepick-find. For Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside
# zonepick.exe and zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-region.txt'

# -Wait returns when the tool has ended; -PassThru hands back the process, with its exit code.
$tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru
if ($tool.ExitCode -ne 0) {
    Write-Output 'No region: the person aborted.'
    exit 1
}

# zonepick-find finds the window again, brings it to the front and clicks the middle of the region.
# & waits for it and hands back the line it prints; $LASTEXITCODE is its exit code.
$found = & $zonepickFind --click --format '%x %y %w %h %cx %cy' $regionFile
$findExit = $LASTEXITCODE
switch ($findExit) {
    0 {
        $x, $y, $width, $height, $middleX, $middleY = $found -split ' ' | ForEach-Object { [int]$_ }
        Write-Output "Region on the screen: left $x, top $y, width $width, height $height"
        Write-Output "Clicked its middle: $middleX, $middleY"
    }
    2 { Write-Output 'Not clicked: no window like the picked one is open.' }
    3 { Write-Output 'Not clicked: several windows match; --first would take the one in front.' }
    5 { Write-Output 'Not clicked: the window is minimised or covered, or Windows refused.' }
    default { Write-Output "Not clicked: zonepick-find ended with exit code $findExit." }
}
exit $findExit
