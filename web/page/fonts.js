// The two Liberation Sans faces inlined into the page (base64 WOFF), added to
// the document; resolves once both are loaded.
export function loadFonts({ regular, bold }) {
  const decode = (base64) =>
    Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64) : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  return Promise.all(
    [
      ['normal', regular],
      ['bold', bold],
    ].map(([weight, base64]) => {
      const face = new FontFace('Liberation Sans', decode(base64), { weight });
      document.fonts.add(face);
      return face.load();
    }),
  );
}
