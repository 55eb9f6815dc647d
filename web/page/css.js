// Numbers and colours of the design data as CSS values.
export const px = (n) => `${n}px`;
export const rgb = ([r, g, b]) => `rgb(${r},${g},${b})`;
