#!/bin/sh
# Two workstations on one Samba share: a folder served by Samba on the loopback address,
# mounted twice with smbnetfs (a FUSE client that keeps byte-range locks on the
# workstation and creates files without asking the server for exclusivity), and the
# soak's short form with its two workstations on the two mounts, its journals and error
# files on the local disk. Skips (exit 77) where Samba's server cannot run (it needs
# root), where FUSE is not available, or where samba or smbnetfs is not installed.
# Usage: smb_share_test.sh <soak_shared_tree> [<seconds>]
set -u
soak=$1
seconds=${2:-10}
skip() { echo "SKIPPED: $1"; exit 77; }
[ "$(id -u)" = 0 ] || skip "Samba's server needs root"
[ -c /dev/fuse ] || skip "FUSE is not available (no /dev/fuse)"
command -v smbd >/dev/null 2>&1 || skip "samba is not installed"
command -v smbnetfs >/dev/null 2>&1 || skip "smbnetfs is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/smb_share.XXXXXX")
server=
cleanup() {
  for n in 1 2; do
    mountpoint -q "$work/mnt$n" 2>/dev/null && umount "$work/mnt$n" 2>/dev/null
  done
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A port of its own on the loopback address, so that runs side by side do not meet.
port=$((20000 + $$ % 20000))
mkdir -p "$work/share" "$work/samba/private" "$work/samba/lock" "$work/samba/state" "$work/samba/cache" \
  "$work/samba/pid" "$work/samba/ncalrpc" "$work/journals"
cat >"$work/smb.conf" <<EOF
[global]
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $port
  disable netbios = yes
  state directory = $work/samba/state
  cache directory = $work/samba/cache
  lock directory = $work/samba/lock
  pid directory = $work/samba/pid
  private dir = $work/samba/private
  ncalrpc dir = $work/samba/ncalrpc
  log file = $work/samba/log.%m
  passdb backend = tdbsam:$work/samba/private/passdb.tdb
  map to guest = Bad User
  guest account = root
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
[share]
  path = $work/share
  read only = no
  guest ok = yes
  force user = root
EOF
# The server ends at the latest ten minutes after the run should, should this script be
# killed first.
timeout $((seconds + 600)) smbd --foreground --no-process-group -s "$work/smb.conf" >"$work/smbd.log" 2>&1 &
server=$!

# Two workstations: each mount a client of its own with its own configuration.
for n in 1 2; do
  mkdir -p "$work/home$n/.smb" "$work/mnt$n"
  printf '[global]\n  client min protocol = SMB2\n  name resolve order = host\n' >"$work/home$n/.smb/smb.conf"
  printf 'auth "guest" ""\nsmb_query_browsers false\n' >"$work/home$n/.smb/smbnetfs.conf"
  chmod 600 "$work/home$n/.smb/smbnetfs.conf"
  HOME="$work/home$n" smbnetfs "$work/mnt$n" -o smb_query_browsers=false,use_libsecret=false \
    >"$work/smbnetfs$n.log" 2>&1 || skip "smbnetfs could not mount ($(tail -n 1 "$work/smbnetfs$n.log"))"
done
share1="$work/mnt1/127.0.0.1:$port/share"
share2="$work/mnt2/127.0.0.1:$port/share"
i=0
until ls "$share1" >/dev/null 2>&1 && ls "$share2" >/dev/null 2>&1; do
  kill -0 "$server" 2>/dev/null || skip "Samba's server did not start ($(tail -n 1 "$work/smbd.log"))"
  i=$((i + 1))
  [ $i -gt 100 ] && skip "the share did not answer on its two mounts within 20 seconds"
  sleep 0.2
done

# A short lease, so that a killed worker's lock is taken over by the other workstation
# within the run.
VORUN_LOCK_LEASE_MS=${VORUN_LOCK_LEASE_MS:-3000} "$soak" --workers 2 --seconds "$seconds" --kill-every 2 \
  --tree "$share1/soak" --tree2 "$share2/soak" --journals "$work/journals"
