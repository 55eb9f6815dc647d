// The two Liberation Sans faces inlined into the page (base64 WOFF), and the
// regular one's characters of the entries' messages that the labels lack,
// added to the document; resolves once they are loaded.
export function loadFonts({ regular, bold, messages }) {
  const decode = (base64) =>
    Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64) : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  return Promise.all(
    [
      ['normal', regular],
      ['bold', bold],
      ['normal', messages.face, messages.unicodeRange],
    ].map(([weight, base64, unicodeRange = 'U+0-10FFFF']) => {
      const face = new FontFace('Liberation Sans', decode(base64), { weight, unicodeRange });
      document.fonts.add(face);
      return face.load();
    }),
  );
}
