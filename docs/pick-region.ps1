# Asks the person to mark a region in a window with zonepick, then clicks the middle of the region.
# For Windows PowerShell 5.1 (powershell.exe) on Windows 10 version 1703 or later. Keep it beside
# zonepick.exe, or set $zonepick to where zonepick.exe is.
$zonepick = Join-Path $PSScriptRoot 'zonepick.exe'
$regionFile = Join-Path $env:TEMP 'zonepick-region.txt'

# -Wait returns when the tool has ended; -PassThru hands back the process, with its exit code.
$tool = Start-Process -FilePath $zonepick -ArgumentList "`"$regionFile`"" -Wait -PassThru
if ($tool.ExitCode -ne 0) {
    Write-Output 'No region: the person aborted.'
    exit 1
}

# Line 1 names the window, line 2 is 1, lines 3 to 6 are left, top, width and height.
$lines = Get-Content -LiteralPath $regionFile
$window = $lines[0]
$left, $top, $width, $height = $lines[2..5] | ForEach-Object { [int]$_ }

Add-Type -TypeDefinition @'
using System;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;
using System.Threading;

public static class RegionClick
{
    [StructLayout(LayoutKind.Sequential)]
    struct Point { public int X; public int Y; }

    delegate bool EnumWindowsProc(IntPtr window, IntPtr data);

    [DllImport("user32.dll")]
    static extern bool EnumWindows(EnumWindowsProc callback, IntPtr data);
    [DllImport("user32.dll")]
    static extern bool IsWindowVisible(IntPtr window);
    [DllImport("user32.dll", CharSet = CharSet.Unicode)]
    static extern int GetClassName(IntPtr window, StringBuilder text, int size);
    [DllImport("user32.dll", CharSet = CharSet.Unicode)]
    static extern int GetWindowText(IntPtr window, StringBuilder text, int size);
    [DllImport("user32.dll")]
    static extern uint GetWindowThreadProcessId(IntPtr window, out uint processId);
    [DllImport("kernel32.dll")]
    static extern IntPtr OpenProcess(uint access, bool inherit, uint processId);
    [DllImport("kernel32.dll", CharSet = CharSet.Unicode)]
    static extern bool QueryFullProcessImageName(IntPtr process, uint flags, StringBuilder path,
                                                 ref uint size);
    [DllImport("kernel32.dll")]
    static extern bool CloseHandle(IntPtr handle);
    [DllImport("user32.dll")]
    public static extern IntPtr GetForegroundWindow();
    [DllImport("user32.dll")]
    static extern bool SetForegroundWindow(IntPtr window);
    [DllImport("user32.dll")]
    static extern IntPtr SetThreadDpiAwarenessContext(IntPtr context);
    [DllImport("user32.dll")]
    static extern bool ClientToScreen(IntPtr window, ref Point point);
    [DllImport("user32.dll")]
    static extern bool SetCursorPos(int x, int y);
    [DllImport("user32.dll")]
    static extern void mouse_event(uint flags, int dx, int dy, uint data, UIntPtr extra);

    const uint ProcessQueryLimitedInformation = 0x1000;
    const uint MouseLeftDown = 0x0002;
    const uint MouseLeftUp = 0x0004;
    // Per-monitor aware (version 2): client and screen positions in physical pixels, as in the
    // region file, whatever the display's scaling.
    static readonly IntPtr PerMonitorAwareV2 = new IntPtr(-4);

    // The first visible window of that executable (any, when zonepick could not read it) and class
    // whose title starts with the given one, which the person may have shortened from the right.
    public static IntPtr Find(string exe, string windowClass, string titleStart)
    {
        IntPtr found = IntPtr.Zero;
        EnumWindows(delegate (IntPtr window, IntPtr data)
        {
            if (IsWindowVisible(window) && ClassOf(window) == windowClass &&
                TitleOf(window).StartsWith(titleStart, StringComparison.Ordinal) &&
                (exe.Length == 0 ||
                 string.Equals(ExeOf(window), exe, StringComparison.OrdinalIgnoreCase)))
            {
                found = window;
                return false;
            }
            return true;
        }, IntPtr.Zero);
        return found;
    }

    // A left click at (x, y) of the window's client area.
    public static void ClickClient(IntPtr window, int x, int y)
    {
        IntPtr previous = SetThreadDpiAwarenessContext(PerMonitorAwareV2);
        try
        {
            Point point = new Point { X = x, Y = y };
            ClientToScreen(window, ref point);
            SetForegroundWindow(window);
            Thread.Sleep(200);  // time to come to the front
            SetCursorPos(point.X, point.Y);
            mouse_event(MouseLeftDown, 0, 0, 0, UIntPtr.Zero);
            mouse_event(MouseLeftUp, 0, 0, 0, UIntPtr.Zero);
        }
        finally
        {
            if (previous != IntPtr.Zero) SetThreadDpiAwarenessContext(previous);
        }
    }

    static string ClassOf(IntPtr window)
    {
        StringBuilder text = new StringBuilder(256);
        GetClassName(window, text, text.Capacity);
        return text.ToString();
    }

    static string TitleOf(IntPtr window)
    {
        StringBuilder text = new StringBuilder(256);
        GetWindowText(window, text, text.Capacity);
        return text.ToString();
    }

    static string ExeOf(IntPtr window)
    {
        uint processId;
        GetWindowThreadProcessId(window, out processId);
        IntPtr process = OpenProcess(ProcessQueryLimitedInformation, false, processId);
        if (process == IntPtr.Zero) return "";
        try
        {
            StringBuilder path = new StringBuilder(1024);
            uint size = (uint)path.Capacity;
            return QueryFullProcessImageName(process, 0, path, ref size)
                ? Path.GetFileName(path.ToString()) : "";
        }
        finally
        {
            CloseHandle(process);
        }
    }
}
'@

if ($window -eq 'FOCUS') {
    # The person asked for whichever window has the input focus when the script gets here.
    $target = [RegionClick]::GetForegroundWindow()
} else {
    # Executable, class and title; the title comes last, so a | in it stays in it.
    $exe, $class, $title = $window -split '\|', 3
    $target = [RegionClick]::Find($exe, $class, $title)
}
if ($target -eq [IntPtr]::Zero) {
    Write-Output "No window like this one is open: $window"
    exit 2
}

$x = $left + [Math]::Floor($width / 2)
$y = $top + [Math]::Floor($height / 2)
Write-Output "Window: $window"
Write-Output "Region: left $left, top $top, width $width, height $height"
Write-Output "Clicking the middle: $x, $y"
[RegionClick]::ClickClient($target, $x, $y)
