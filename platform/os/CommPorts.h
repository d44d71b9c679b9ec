#pragma once
// Serial ports the way the Windows communications functions offer them: "COM1" to "COM9" open
// the device that $VESTRIO_HOME/devices/com1 ... com9 links to (default /dev/ttyS0 ...).
//
// An opened port keeps the speed, framing and handshake the system gives it; only the line
// discipline is set to pass bytes through unchanged (no echo, no line-end translation, no
// waiting for whole lines), and put back as found when the port is closed. A port is held
// exclusively: a second open, by this program or by another one, is refused as "already open".
#include <QString>

namespace os {

// The negative results of OpenComm, as Windows numbers them.
enum CommOpenError : int {
    IE_BADID = -1,     // not a port name we know
    IE_OPEN = -2,      // already open, here or by another program
    IE_NOPEN = -3,     // not open (WriteComm, ReadComm, CloseComm)
    IE_MEMORY = -4,    // queue sizes that cannot be had
    IE_DEFAULT = -5,   // the line discipline could not be set
    IE_HARDWARE = -10, // no such device, or not a serial device
    // Never given here: a port keeps the system's byte size and speed, so none can be refused.
    IE_BYTESIZE = -11,
    IE_BAUDRATE = -12,
};

// The host path of COMn's device: the link $VESTRIO_HOME/devices/comn when it exists (even if
// it leads nowhere), else /dev/ttyS(n-1). Empty for a name that is not COM1 to COM9.
QString CommDevicePath(const QString& deviceName);

// Opens "COM1" ... "COM9" (any case). The queue sizes (0 to 65535 bytes) are checked only: the
// kernel's buffers stand in for them. Returns the port's identifier (0 for COM1 ...) or one of
// the errors above.
int OpenComm(const QString& deviceName, int inQueueSize, int outQueueSize);

// Gives the port up to count bytes without waiting. Returns the bytes taken (0 when the
// device takes none now, for instance while its output is stopped); an error returns the bytes
// taken before it as a negative number, and at least -1, so that an error never reads as
// success. IE_NOPEN for a port that is not open.
int WriteComm(int portId, const char* bytes, int count);

// Reads at most size bytes of what the port has already received, without waiting; 0 when
// nothing is there. Errors as WriteComm.
int ReadComm(int portId, char* buffer, int size);

// Closes the port; 0, or IE_NOPEN for a port that is not open. Output already written is still
// sent (the kernel drains it).
int CloseComm(int portId);

} // namespace os
