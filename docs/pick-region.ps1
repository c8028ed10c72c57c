# Asks the person to mark a region in a window with zonepick, then clicks the middle of the region
# with zonepick-find. For Windows PowerShell 5.1 (powershell.exe) or later. Keep it beside
# zonepick.exe and zonepick-find.exe.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$zonepickFind = Join-Path $PSScriptRoot 'zonepick-find.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-region.txt'

# A program that is not there would pass for an abort, or leave $LASTEXITCODE empty and end the
# script with 0.
foreach ($program in $zonepick, $zonepickFind) {
    if (-not (Test-Path -LiteralPath $program -PathType Leaf)) {
        Write-Output "Not started: $program is missing."
        exit 1
    }
}

# A region file of an earlier run must not pass for this run's.
Remove-Item -LiteralPath $regionFile -ErrorAction Ignore

# -Wait returns when the tool has ended; -PassThru hands back the process, with its exit code.
try {
    $tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru -ErrorAction Stop
} catch {
    Write-Output "Not started: $zonepick could not be started: $($_.Exception.Message)"
    exit 1
}
if ($tool.ExitCode -eq 1) {
    Write-Output 'No region: the person aborted.'
    exit 1
}
if ($tool.ExitCode -ne 0) {
    Write-Output "No region: zonepick ended with exit code $($tool.ExitCode)."
    exit 1
}

# zonepick-find finds the window again, brings it to the front and clicks the middle of the region.
# & waits for it and hands back the line it prints; $LASTEXITCODE is its exit code. The line is in
# the system's ANSI code page, and PowerShell reads it in [Console]::OutputEncoding: that takes the
# ANSI code page while zonepick-find runs, so that the title reads right.
$ansi = [Text.Encoding]::GetEncoding(
    [int](Get-ItemPropertyValue 'HKLM:\SYSTEM\CurrentControlSet\Control\Nls\CodePage' ACP))
$consoleEncoding = [Console]::OutputEncoding
[Console]::OutputEncoding = $ansi
try {
    $found = & $zonepickFind --click --format '%x %y %w %h %cx %cy %t' $regionFile
    $findExit = $LASTEXITCODE
} catch {
    Write-Output "Not started: $zonepickFind could not be started: $($_.Exception.Message)"
    exit 1
} finally {
    [Console]::OutputEncoding = $consoleEncoding
}
switch ($findExit) {
    0 {
        # Six numbers, then the title, which may hold spaces itself.
        $x, $y, $width, $height, $middleX, $middleY, $title = $found -split ' ', 7
        Write-Output "Region on the screen: left $x, top $y, width $width, height $height"
        Write-Output "Clicked its middle: $middleX, $middleY"
        Write-Output "In the window `"$title`""
    }
    2 { Write-Output 'Not clicked: no window like the picked one is open.' }
    3 { Write-Output 'Not clicked: several windows match; --first would take the one in front.' }
    5 { Write-Output 'Not clicked: the window is there but could not be clicked; zonepick-find said why.' }
    7 { Write-Output 'Clicked, but zonepick-find could not hand its line over.' }
    8 { Write-Output 'Not known whether it clicked: zonepick-find failed unexpectedly and said how.' }
    default { Write-Output "Not clicked: zonepick-find ended with exit code $findExit." }
}
exit $findExit
